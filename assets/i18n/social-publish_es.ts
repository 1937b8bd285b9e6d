<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="POST.FAILED"><source>Your post could not be published. The run itself is saved.</source><translation>No se pudo publicar. La sesión ya está guardada.</translation></message>
    <message id="POST.NO_PICTURE"><source>Your post was published without its picture.</source><translation>Se publicó sin la imagen.</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="POST.FAILED"><source>Your post could not be published. The run itself is saved.</source><translation>Your post could not be published. The run itself is saved.</translation></message>
    <message id="POST.NO_PICTURE"><source>Your post was published without its picture.</source><translation>Your post was published without its picture.</translation></message>
</context>
</TS>

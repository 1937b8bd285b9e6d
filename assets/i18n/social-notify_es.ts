<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="NOTIFICATIONS.TITLE"><source>Notifications</source><translation>Notificaciones</translation></message>
    <message id="NOTIFICATIONS.OPEN"><source>Notifications</source><translation>Notificaciones</translation></message>
    <message id="NOTIFICATIONS.EMPTY_TITLE"><source>Nothing new</source><translation>Nada nuevo</translation></message>
    <message id="NOTIFICATIONS.EMPTY_MESSAGE"><source>Follow requests and comments on your posts show up here.</source><translation>Aquí aparecen las solicitudes de seguimiento y los comentarios en tus publicaciones.</translation></message>
    <message id="NOTIFICATIONS.UNREAD"><source>Unread</source><translation>Sin leer</translation></message>
    <message id="NOTIFICATIONS.TODAY"><source>Today</source><translation>Hoy</translation></message>
    <message id="NOTIFICATIONS.DATE_AT"><source>{0} at {1}</source><translation>{0} a las {1}</translation></message>
</context>
</TS>

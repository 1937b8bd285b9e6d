<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="NOTIFICATIONS.TITLE"><source>Notifications</source><translation>Notifications</translation></message>
    <message id="NOTIFICATIONS.OPEN"><source>Notifications</source><translation>Notifications</translation></message>
    <message id="NOTIFICATIONS.EMPTY_TITLE"><source>Nothing new</source><translation>Nothing new</translation></message>
    <message id="NOTIFICATIONS.EMPTY_MESSAGE"><source>Follow requests and comments on your posts show up here.</source><translation>Follow requests and comments on your posts show up here.</translation></message>
    <message id="NOTIFICATIONS.UNREAD"><source>Unread</source><translation>Unread</translation></message>
    <message id="NOTIFICATIONS.TODAY"><source>Today</source><translation>Today</translation></message>
    <message id="NOTIFICATIONS.DATE_AT"><source>{0} at {1}</source><translation>{0} at {1}</translation></message>
    <message id="NOTIFICATIONS.GO_TO_POST"><source>Go to Post</source><translation>Go to Post</translation></message>
    <message id="NOTIFICATIONS.ACCEPT"><source>Accept</source><translation>Accept</translation></message>
    <message id="NOTIFICATIONS.ACCEPTED"><source>Accepted!</source><translation>Accepted!</translation></message>
    <message id="NOTIFICATIONS.FOLLOW_REQUEST_SENT"><source>{0} has sent a follow request</source><translation>{0} has sent a follow request</translation></message>
    <message id="NOTIFICATIONS.FOLLOW_REQUEST_ACCEPTED"><source>{0} accepted your follow request!</source><translation>{0} accepted your follow request!</translation></message>
    <message id="NOTIFICATIONS.COMMENT_RECEIVED"><source>{0} has commented on your post!</source><translation>{0} has commented on your post!</translation></message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="COMMON.YES"><source>Yes</source><translation>Yes</translation></message>
    <message id="COMMON.NO"><source>No</source><translation>No</translation></message>
    <message id="COMMON.CONFIRM"><source>Confirm</source><translation>Confirm</translation></message>
</context>
</TS>

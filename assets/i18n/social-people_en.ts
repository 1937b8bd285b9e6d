<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="PEOPLE.FOLLOW"><source>Follow</source><translation>Follow</translation></message>
    <message id="PEOPLE.FOLLOW_PENDING"><source>Requested</source><translation>Requested</translation></message>
    <message id="PEOPLE.FOLLOWING"><source>Following</source><translation>Following</translation></message>
    <message id="PEOPLE.YOUR_PROFILE"><source>Your profile</source><translation>Your profile</translation></message>
    <message id="PEOPLE.FOLLOWERS"><source>Followers</source><translation>Followers</translation></message>
    <message id="PEOPLE.FOLLOWING_COUNT"><source>Following</source><translation>Following</translation></message>
    <message id="PEOPLE.PROFILE_PRIVATE_TITLE"><source>These posts are private</source><translation>These posts are private</translation></message>
    <message id="PEOPLE.PROFILE_PRIVATE_MESSAGE"><source>Only the people this athlete accepts can see their posts.</source><translation>Only the people this athlete accepts can see their posts.</translation></message>
    <message id="PEOPLE.FIND_FRIENDS"><source>Find friends</source><translation>Find friends</translation></message>
    <message id="PEOPLE.FIND_SEARCH_HINT"><source>Name or phone number</source><translation>Name or phone number</translation></message>
    <message id="PEOPLE.FIND_EMPTY_TITLE"><source>No one found</source><translation>No one found</translation></message>
    <message id="PEOPLE.FIND_EMPTY_MESSAGE"><source>Search for a name, or look for the people in your contacts.</source><translation>Search for a name, or look for the people in your contacts.</translation></message>
    <message id="PEOPLE.MODE_FACEBOOK"><source>Facebook</source><translation>Facebook</translation></message>
    <message id="PEOPLE.MODE_CONTACTS"><source>Contacts</source><translation>Contacts</translation></message>
    <message id="PEOPLE.FOLLOW_ALL"><source>Follow all</source><translation>Follow all</translation></message>
    <message id="PEOPLE.FACEBOOK_BANNER_TITLE"><source>Find your Facebook friends</source><translation>Find your Facebook friends</translation></message>
    <message id="PEOPLE.FACEBOOK_BANNER_MESSAGE"><source>Connect Facebook to see which of your friends already train here.</source><translation>Connect Facebook to see which of your friends already train here.</translation></message>
    <message id="PEOPLE.FACEBOOK_CONNECT"><source>Connect Facebook</source><translation>Connect Facebook</translation></message>
    <message id="PEOPLE.CONTACTS_SEARCHING"><source>Looking through your contacts</source><translation>Looking through your contacts</translation></message>
    <message id="PEOPLE.CONTACTS_UNSUPPORTED_TITLE"><source>Contacts cannot be read</source><translation>Contacts cannot be read</translation></message>
    <message id="PEOPLE.CONTACTS_UNSUPPORTED_MESSAGE"><source>This phone does not let the app look through its contacts.</source><translation>This phone does not let the app look through its contacts.</translation></message>
    <message id="PEOPLE.CONTACTS_DENIED_TITLE"><source>No access to your contacts</source><translation>No access to your contacts</translation></message>
    <message id="PEOPLE.CONTACTS_DENIED_MESSAGE"><source>Allow the app to read your contacts to see who of them already trains here.</source><translation>Allow the app to read your contacts to see who of them already trains here.</translation></message>
    <message id="PEOPLE.CONTACTS_ALLOW"><source>Allow contacts</source><translation>Allow contacts</translation></message>
    <message id="PEOPLE.PROFILE_NO_POSTS_TITLE"><source>No posts yet</source><translation>No posts yet</translation></message>
    <message id="PEOPLE.PROFILE_NO_POSTS_MESSAGE"><source>This athlete has not shared a run you can see.</source><translation>This athlete has not shared a run you can see.</translation></message>
    <message id="PEOPLE.FOLLOW_ALL_COUNT"><source>{0} {1} to follow</source><translation>{0} {1} to follow</translation></message>
    <message id="PEOPLE.ATHLETE"><source>Athlete</source><translation>Athlete</translation></message>
    <message id="PEOPLE.ATHLETES"><source>Athletes</source><translation>Athletes</translation></message>
</context>
</TS>

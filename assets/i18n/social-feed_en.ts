<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="FEED.FOLLOWING"><source>Following</source><translation>Following</translation></message>
    <message id="FEED.MY_POSTS"><source>My posts</source><translation>My posts</translation></message>
    <message id="FEED.FIND_FRIENDS"><source>Find friends</source><translation>Find friends</translation></message>
    <message id="FEED.NOTIFICATIONS"><source>Notifications</source><translation>Notifications</translation></message>
    <message id="FEED.FOLLOWING_EMPTY_MESSAGE"><source>Follow other shooters and their runs will show up here.</source><translation>Follow other shooters and their runs will show up here.</translation></message>
    <message id="FEED.MY_POSTS_EMPTY_TITLE"><source>No posts yet</source><translation>No posts yet</translation></message>
    <message id="FEED.MY_POSTS_EMPTY_MESSAGE"><source>Share a run from its summary and it will show up here.</source><translation>Share a run from its summary and it will show up here.</translation></message>
    <message id="FEED.GUEST_TITLE"><source>Shoot together</source><translation>Shoot together</translation></message>
    <message id="FEED.GUEST_MESSAGE"><source>With an account you can share your runs, follow other shooters, and like and comment on their posts.</source><translation>With an account you can share your runs, follow other shooters, and like and comment on their posts.</translation></message>
    <message id="FEED.GUEST_SIGN_UP"><source>Create an account</source><translation>Create an account</translation></message>
    <message id="FEED.DATE"><source>{0} at {1}</source><translation>{0} at {1}</translation></message>
    <message id="SOCIAL.SHOT.TIME"><source>{0} s</source><translation>{0} s</translation></message>
    <message id="FEED.COMMENT_ONE"><source>1 comment</source><translation>1 comment</translation></message>
    <message id="FEED.COMMENT_COUNT"><source>{0} comments</source><translation>{0} comments</translation></message>
    <message id="FEED.LIKE_COUNT"><source>{0}</source><translation>{0}</translation></message>
    <message id="FEED.LIKE"><source>Like</source><translation>Like</translation></message>
    <message id="FEED.SHARE"><source>Share</source><translation>Share</translation></message>
    <message id="FEED.DISTANCE"><source>Distance</source><translation>Distance</translation></message>
    <message id="FEED.AVERAGE_SCORE"><source>Avg. score</source><translation>Avg. score</translation></message>
    <message id="FEED.SHOT_TIME"><source>Shot time</source><translation>Shot time</translation></message>
    <message id="FEED.UNAVAILABLE_USER"><source>Unavailable user</source><translation>Unavailable user</translation></message>
    <message id="FEED.UNAVAILABLE_POST"><source>This post is no longer available</source><translation>This post is no longer available</translation></message>
    <message id="FEED.COMMENTS_TITLE"><source>Comments</source><translation>Comments</translation></message>
    <message id="FEED.NO_COMMENTS"><source>No comments yet. Be the first to say something.</source><translation>No comments yet. Be the first to say something.</translation></message>
    <message id="FEED.COMMENT_PLACEHOLDER"><source>Write a comment</source><translation>Write a comment</translation></message>
    <message id="FEED.SEND"><source>Send</source><translation>Send</translation></message>
    <message id="FEED.COMMENT_FAILED"><source>Your comment could not be stored. Try again.</source><translation>Your comment could not be stored. Try again.</translation></message>
    <message id="FEED.DAY_FORMAT"><source>MMM d, yyyy</source><translation>MMM d, yyyy</translation></message>
</context>
</TS>

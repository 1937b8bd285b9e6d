<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="PROGRESSBAR.OF"><source> of </source><translation> of </translation></message>
    <message id="NEXT.BUTTON.NEXT"><source>Next</source><translation>Next</translation></message>
    <message id="NEXT.BUTTON.LOGIN"><source>Create account</source><translation>Create account</translation></message>
    <message id="SIGNUP.TITLE"><source>Create your account</source><translation>Create your account</translation></message>
    <message id="SIGNUP.NAME_TITLE"><source>What should we call you?</source><translation>What should we call you?</translation></message>
    <message id="SIGNUP.NAME_HINT"><source>Your name as other shooters will see it.</source><translation>Your name as other shooters will see it.</translation></message>
    <message id="SIGNUP.NAME_PLACEHOLDER"><source>Your name</source><translation>Your name</translation></message>
    <message id="SIGNUP.EMAIL_TITLE"><source>Your e-mail address</source><translation>Your e-mail address</translation></message>
    <message id="SIGNUP.EMAIL_HINT"><source>You sign in with it, and a lost password is reset through it.</source><translation>You sign in with it, and a lost password is reset through it.</translation></message>
    <message id="SIGNUP.EMAIL_PLACEHOLDER"><source>name@example.com</source><translation>name@example.com</translation></message>
    <message id="SIGNUP.EMAIL_CHECK_FAILED"><source>The address could not be checked. Check your connection and try again.</source><translation>The address could not be checked. Check your connection and try again.</translation></message>
    <message id="SIGNUP.EMAIL_TAKEN_TITLE"><source>This address has an account</source><translation>This address has an account</translation></message>
    <message id="SIGNUP.EMAIL_TAKEN_MESSAGE"><source>Do you want to sign in with it instead?</source><translation>Do you want to sign in with it instead?</translation></message>
    <message id="SIGNUP.PASSWORD_TITLE"><source>Choose a password</source><translation>Choose a password</translation></message>
    <message id="SIGNUP.PASSWORD_HINT"><source>At least {0} characters.</source><translation>At least {0} characters.</translation></message>
    <message id="SIGNUP.PASSWORD_PLACEHOLDER"><source>Password</source><translation>Password</translation></message>
    <message id="SIGNUP.CONFIRM_PLACEHOLDER"><source>Password again</source><translation>Password again</translation></message>
    <message id="SIGNUP.PASSWORDS_DIFFER"><source>The passwords do not match</source><translation>The passwords do not match</translation></message>
    <message id="SIGNUP.PHONE_TITLE"><source>Your phone number</source><translation>Your phone number</translation></message>
    <message id="SIGNUP.PHONE_HINT"><source>We send a code to it to confirm that it is yours.</source><translation>We send a code to it to confirm that it is yours.</translation></message>
    <message id="SIGNUP.COUNTRY_CODE"><source>Country code</source><translation>Country code</translation></message>
    <message id="SIGNUP.PHONE_PLACEHOLDER"><source>10 digits</source><translation>10 digits</translation></message>
    <message id="SIGNUP.CODE_TITLE"><source>Enter the code</source><translation>Enter the code</translation></message>
    <message id="SIGNUP.CODE_SENT_TO"><source>We sent a six-digit code to {0}.</source><translation>We sent a six-digit code to {0}.</translation></message>
    <message id="SIGNUP.CODE_VALID_FOR"><source>The code is valid for {0}</source><translation>The code is valid for {0}</translation></message>
    <message id="SIGNUP.CODE_EXPIRED"><source>The code has expired. Send a new one.</source><translation>The code has expired. Send a new one.</translation></message>
    <message id="SIGNUP.CODE_EXPIRED_TITLE"><source>The code has expired</source><translation>The code has expired</translation></message>
    <message id="SIGNUP.CODE_EXPIRED_MESSAGE"><source>Start again from the beginning? You can also stay and send a new code.</source><translation>Start again from the beginning? You can also stay and send a new code.</translation></message>
    <message id="SIGNUP.RESEND"><source>Send a new code</source><translation>Send a new code</translation></message>
    <message id="SIGNUP.GUEST_TITLE"><source>Keep your guest data?</source><translation>Keep your guest data?</translation></message>
    <message id="SIGNUP.GUEST_MESSAGE"><source>Your runs, templates, firearms and settings on this phone can move into the new account.</source><translation>Your runs, templates, firearms and settings on this phone can move into the new account.</translation></message>
    <message id="SIGNUP.GUEST_NOT_SAVED"><source>Your guest data could not be moved into the account; it is still on this phone. Try again.</source><translation>Your guest data could not be moved into the account; it is still on this phone. Try again.</translation></message>
    <message id="SIGNUP.PROFILE_NOT_SAVED"><source>Your name could not be saved. Try again.</source><translation>Your name could not be saved. Try again.</translation></message>
    <message id="DETAILS.TITLE"><source>Your account</source><translation>Your account</translation></message>
    <message id="DETAILS.SKIP"><source>Skip</source><translation>Skip</translation></message>
    <message id="DETAILS.KIT_TITLE"><source>Which kits do you have?</source><translation>Which kits do you have?</translation></message>
    <message id="DETAILS.KIT_HINT"><source>Choose every kit you own. Single targets are printed on paper; the board needs the board kit.</source><translation>Choose every kit you own. Single targets are printed on paper; the board needs the board kit.</translation></message>
    <message id="DETAILS.FIREARM_TITLE"><source>Your firearms</source><translation>Your firearms</translation></message>
    <message id="DETAILS.FIREARM_HINT"><source>Add the firearms you train with. You can sight each one in now or later.</source><translation>Add the firearms you train with. You can sight each one in now or later.</translation></message>
    <message id="FIREARM.INPUT.POSITION.TEXT"><source>Name of your {POSITION} firearm</source><translation>Name of your {POSITION} firearm</translation></message>
    <message id="DETAILS.PICTURE_TITLE"><source>Add a profile picture</source><translation>Add a profile picture</translation></message>
    <message id="DETAILS.PICTURE_HINT"><source>Shooters you follow will recognise you by it.</source><translation>Shooters you follow will recognise you by it.</translation></message>
    <message id="DETAILS.SUGGESTIONS_TITLE"><source>People you may know</source><translation>People you may know</translation></message>
    <message id="DETAILS.SUGGESTIONS_EMPTY_TITLE"><source>No suggestions yet</source><translation>No suggestions yet</translation></message>
    <message id="DETAILS.SUGGESTIONS_EMPTY_MESSAGE"><source>Shooters from your contacts will show here.</source><translation>Shooters from your contacts will show here.</translation></message>
    <message id="DETAILS.TUTORIAL_TITLE"><source>Watch the tutorial?</source><translation>Watch the tutorial?</translation></message>
    <message id="DETAILS.TUTORIAL_HINT"><source>A few short videos show how to set up the target and the phone and run your first drill.</source><translation>A few short videos show how to set up the target and the phone and run your first drill.</translation></message>
    <message id="DETAILS.TUTORIAL_YES"><source>Watch the tutorial</source><translation>Watch the tutorial</translation></message>
    <message id="DETAILS.TUTORIAL_NO"><source>Start training</source><translation>Start training</translation></message>
    <message id="PROFILE.PICTURE_CHOOSE"><source>Choose a picture</source><translation>Choose a picture</translation></message>
    <message id="PROFILE.PICTURE_CHANGE"><source>Change the picture</source><translation>Change the picture</translation></message>
    <message id="PROFILE.PICTURE_UPLOADING"><source>Uploading the picture</source><translation>Uploading the picture</translation></message>
    <message id="PROFILE.PICTURE_DONE"><source>Picture saved</source><translation>Picture saved</translation></message>
    <message id="PROFILE.PICTURE_UPLOAD_FAILED"><source>The picture could not be uploaded; your earlier one stays.</source><translation>The picture could not be uploaded; your earlier one stays.</translation></message>
    <message id="PROFILE.UPGRADE"><source>Create an account</source><translation>Create an account</translation></message>
    <message id="PROFILE.UPGRADE_TITLE"><source>Create an account?</source><translation>Create an account?</translation></message>
    <message id="PROFILE.UPGRADE_MESSAGE"><source>You can take the data on this phone with you into the new account.</source><translation>You can take the data on this phone with you into the new account.</translation></message>
</context>
</TS>

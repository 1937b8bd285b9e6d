<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="PEOPLE.FOLLOW"><source>Follow</source><translation>Seguir</translation></message>
    <message id="PEOPLE.FOLLOW_PENDING"><source>Requested</source><translation>Solicitado</translation></message>
    <message id="PEOPLE.FOLLOWING"><source>Following</source><translation>Siguiendo</translation></message>
    <message id="PEOPLE.YOUR_PROFILE"><source>Your profile</source><translation>Tu perfil</translation></message>
    <message id="PEOPLE.FOLLOWERS"><source>Followers</source><translation>Seguidores</translation></message>
    <message id="PEOPLE.FOLLOWING_COUNT"><source>Following</source><translation>Siguiendo</translation></message>
    <message id="PEOPLE.PROFILE_PRIVATE_TITLE"><source>These posts are private</source><translation>Estas publicaciones son privadas</translation></message>
    <message id="PEOPLE.PROFILE_PRIVATE_MESSAGE"><source>Only the people this athlete accepts can see their posts.</source><translation>Solo las personas que este tirador acepta pueden ver sus publicaciones.</translation></message>
    <message id="PEOPLE.FIND_FRIENDS"><source>Find friends</source><translation>Buscar amigos</translation></message>
    <message id="PEOPLE.FIND_SEARCH_HINT"><source>Name or phone number</source><translation>Nombre o número de teléfono</translation></message>
    <message id="PEOPLE.FIND_EMPTY_TITLE"><source>No one found</source><translation>No se encontró a nadie</translation></message>
    <message id="PEOPLE.FIND_EMPTY_MESSAGE"><source>Search for a name, or look for the people in your contacts.</source><translation>Busca un nombre o a las personas de tus contactos.</translation></message>
    <message id="PEOPLE.MODE_FACEBOOK"><source>Facebook</source><translation>Facebook</translation></message>
    <message id="PEOPLE.MODE_CONTACTS"><source>Contacts</source><translation>Contactos</translation></message>
    <message id="PEOPLE.FOLLOW_ALL"><source>Follow all</source><translation>Seguir a todos</translation></message>
    <message id="PEOPLE.FACEBOOK_BANNER_TITLE"><source>Find your Facebook friends</source><translation>Encuentra a tus amigos de Facebook</translation></message>
    <message id="PEOPLE.FACEBOOK_BANNER_MESSAGE"><source>Connect Facebook to see which of your friends already train here.</source><translation>Conecta Facebook para ver cuáles de tus amigos ya entrenan aquí.</translation></message>
    <message id="PEOPLE.FACEBOOK_CONNECT"><source>Connect Facebook</source><translation>Conectar Facebook</translation></message>
    <message id="PEOPLE.CONTACTS_SEARCHING"><source>Looking through your contacts</source><translation>Buscando en tus contactos</translation></message>
    <message id="PEOPLE.CONTACTS_UNSUPPORTED_TITLE"><source>Contacts cannot be read</source><translation>No se pueden leer los contactos</translation></message>
    <message id="PEOPLE.CONTACTS_UNSUPPORTED_MESSAGE"><source>This phone does not let the app look through its contacts.</source><translation>Este teléfono no permite que la aplicación consulte sus contactos.</translation></message>
    <message id="PEOPLE.CONTACTS_DENIED_TITLE"><source>No access to your contacts</source><translation>Sin acceso a tus contactos</translation></message>
    <message id="PEOPLE.CONTACTS_DENIED_MESSAGE"><source>Allow the app to read your contacts to see who of them already trains here.</source><translation>Permite que la aplicación lea tus contactos para ver quién de ellos ya entrena aquí.</translation></message>
    <message id="PEOPLE.CONTACTS_ALLOW"><source>Allow contacts</source><translation>Permitir contactos</translation></message>
    <message id="PEOPLE.PROFILE_NO_POSTS_TITLE"><source>No posts yet</source><translation>Aún no hay publicaciones</translation></message>
    <message id="PEOPLE.PROFILE_NO_POSTS_MESSAGE"><source>This athlete has not shared a run you can see.</source><translation>Este tirador aún no ha compartido una sesión que puedas ver.</translation></message>
    <message id="PEOPLE.FOLLOW_ALL_COUNT"><source>{0} {1} to follow</source><translation>{0} {1} a seguir</translation></message>
    <message id="PEOPLE.ATHLETE"><source>Athlete</source><translation>tirador</translation></message>
    <message id="PEOPLE.ATHLETES"><source>Athletes</source><translation>tiradores</translation></message>
</context>
</TS>

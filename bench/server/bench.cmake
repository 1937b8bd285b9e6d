# The server's figures are taken of quorvalen-server as a process, over its WebSocket on loopback;
# the devices' sockets are Beast's, which the app itself does not link.
find_package(Boost 1.74 REQUIRED)
find_package(Threads REQUIRED)
target_link_libraries(quorvalen-bench PRIVATE Boost::headers Threads::Threads)
add_dependencies(quorvalen-bench quorvalen-server)
target_compile_definitions(quorvalen-bench PRIVATE QUORVALEN_SERVER_BINARY="$<TARGET_FILE:quorvalen-server>")

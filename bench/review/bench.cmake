# The Progress figures tap the real screens as a user would.
target_link_libraries(quorvalen-bench PRIVATE Qt6::Test)

# The voice-command figure hears the utterances made for the voice tests.
add_dependencies(quorvalen-bench quorvalen_speech)
target_compile_definitions(quorvalen-bench PRIVATE QUORVALEN_SPEECH_DIR="${QUORVALEN_SOUNDS_DIR}/speech")

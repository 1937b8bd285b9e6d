# Recordings and JPEG pictures are read and made only here: the app keeps these libraries out.
foreach(part imgcodecs videoio)
  find_library(QUORVALEN_BENCH_OPENCV_${part} opencv_${part} REQUIRED)
  target_link_libraries(quorvalen-bench PRIVATE ${QUORVALEN_BENCH_OPENCV_${part}})
endforeach()

# cmake -DFILE=<path> -DLIMIT=<bytes> -P CheckSize.cmake
# Fails when the file is larger than the limit, naming both sizes.
file(SIZE "${FILE}" size)
if(size GREATER LIMIT)
    message(FATAL_ERROR "${FILE} is ${size} bytes, more than the ${LIMIT} bytes allowed for it")
endif()

# Gzips one file as Debian keeps man pages: -DINPUT= -DOUTPUT=
file(ARCHIVE_CREATE OUTPUT "${OUTPUT}" PATHS "${INPUT}" FORMAT raw COMPRESSION GZip)

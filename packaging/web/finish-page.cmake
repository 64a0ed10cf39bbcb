# cmake -DDIR=<page folder> -DFILES=<its files, between commas>
#       -DTEMPLATE=service-worker.js.in [-DCOMPRESS=<some of them>] -P finish-page.cmake
# Writes the service worker that keeps FILES, named after their contents, and
# lays .gz and .br copies beside the files in COMPRESS, for servers that send
# a copy the browser asked for instead of compressing anew.
string(REPLACE "," ";" FILES "${FILES}")
set(fingerprints "")
foreach(file IN LISTS FILES)
    file(SHA256 ${DIR}/${file} hash)
    string(APPEND fingerprints "${hash}")
endforeach()
string(SHA256 version "${fingerprints}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
list(TRANSFORM FILES REPLACE "^(.+)$" "\"\\1\"" OUTPUT_VARIABLE quoted)
list(JOIN quoted ", " PAGE_FILES)
set(PAGE_FILES "\"./\", ${PAGE_FILES}")
configure_file(${TEMPLATE} ${DIR}/service-worker.js @ONLY)

string(REPLACE "," ";" COMPRESS "${COMPRESS}")
foreach(file IN LISTS COMPRESS)
    execute_process(COMMAND gzip -9 --keep --force --no-name ${DIR}/${file} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND brotli --best --keep --force ${DIR}/${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

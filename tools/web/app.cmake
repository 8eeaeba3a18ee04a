# The browser build's program: a script and its wasm, with content/ and the fonts packed
# beside them; tools/web/page/ holds the page that loads them.
set(web_dir ${CMAKE_SOURCE_DIR}/tools/web)
# The game reads its fonts where Debian keeps them; the packed files sit at the same place.
set(font_dir /usr/share/fonts/truetype/dejavu)
target_link_options(flockwork PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sENVIRONMENT=web
  -sEXIT_RUNTIME=0 -sEXPORTED_RUNTIME_METHODS=ccall,FS -lidbfs.js
  --pre-js ${web_dir}/page/storage.js --js-library ${web_dir}/page/library.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
set_property(TARGET flockwork APPEND PROPERTY LINK_DEPENDS ${web_dir}/page/storage.js ${web_dir}/page/library.js)
# Packing reads content/ at link time: relink when any of it changes.
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET flockwork APPEND PROPERTY LINK_DEPENDS ${web_content})
set_target_properties(flockwork PROPERTIES SUFFIX .js)

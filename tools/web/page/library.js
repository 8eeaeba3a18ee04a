// Script helpers that SDL's own snippets call (its sound calls back through dynCall and resumes
// the browser's audio at the first tap, click or key): the game links them in by calling
// flockwork_page_helpers, which does nothing itself.
mergeInto(LibraryManager.library, {
  flockwork_page_helpers__deps: ['$dynCall', '$autoResumeAudioContext'],
  flockwork_page_helpers: function () {},
});

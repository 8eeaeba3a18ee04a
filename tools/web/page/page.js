// Starts the game in the page: the command line from the address's parameters and the
// window's size, the status line while loading, and the timings the page's tests read.
(function () {
  var status = document.getElementById('status');
  var canvas = document.getElementById('canvas');
  var params = new URLSearchParams(location.search);
  // A long press or a right click is the game's, not the browser's menu.
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  // Only these parameters reach the game, each checked for its form.
  var args = ['--data-dir', '/persist/data', '--config-dir', '/persist/config'];
  var scene = params.get('scene');
  if (scene && /^[A-Za-z0-9_]{1,64}$/.test(scene)) args.push('--scene', scene);
  var seed = params.get('seed');
  if (seed && /^[0-9]{1,19}$/.test(seed)) args.push('--seed', seed);
  var language = params.get('language');
  if (language && /^[a-z]{2}$/.test(language)) args.push('--language', language);
  if (params.get('autopilot') === '1') args.push('--autopilot');
  var sheep = params.get('sheep');
  if (sheep && /^[0-9]{1,5}$/.test(sheep)) args.push('--flock', sheep);
  // The game's screen is the window's size; SDL letterboxes it when the window changes later.
  var w = Math.max(320, Math.round(window.innerWidth)), h = Math.max(320, Math.round(window.innerHeight));
  args.push('--size', w + 'x' + h);

  // Game and draw time of each frame, kept for the last 600 frames.
  var timing = { frames: [] };
  var frameStart = 0;

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      if (text) status.textContent = text;
    },
    onRuntimeInitialized: function () { status.classList.add('hidden'); canvas.focus(); },
    preMainLoop: function () { frameStart = performance.now(); },
    postMainLoop: function () {
      timing.frames.push(performance.now() - frameStart);
      if (timing.frames.length > 600) timing.frames.shift();
    },
    flockworkEnded: function () {
      status.textContent = 'Flockwork has closed. Reload the page to play again.';
      status.classList.remove('hidden');
    },
    flockworkTiming: timing,
  };
  window.addEventListener('error', function (e) {
    status.textContent = 'Flockwork could not start: ' + e.message;
    status.classList.remove('hidden');
  });
})();

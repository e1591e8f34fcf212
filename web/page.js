// The page around the game: one tab at a time, the saved game kept in the browser's storage,
// the phone's keyboard, sound on the first touch, export and import of the saved game, and the
// web app's offline copy. The game itself is the same as on the desktop (ironhall.js/.wasm).
'use strict';

(function () {
  const SAVE_ROOT = '/save';
  const GAME_DIR = '/save/ironhall';
  const STORE_FILE = 'settings.db';
  const portuguese = (navigator.language || '').toLowerCase().startsWith('pt');
  const words = portuguese ? {
    loading: 'Carregando Iron Hall…',
    secondTab: 'O Iron Hall já está aberto em outra aba ou janela. Feche esta e continue lá.',
    refused: 'o navegador não guarda os dados desta página',
    turn: 'Gire o telefone de lado para jogar.',
    stopped: 'O jogo parou: ',
    noWebGl: 'Este navegador não desenha WebGL 2, de que o jogo precisa.',
  } : {
    loading: 'Loading Iron Hall…',
    secondTab: 'Iron Hall is already open in another tab or window. Close this one and play on there.',
    refused: 'the browser keeps no data for this page',
    turn: 'Turn your phone on its side to play.',
    stopped: 'The game stopped: ',
    noWebGl: 'This browser does not draw WebGL 2, which the game needs.',
  };
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');
  const keyboard = $('keyboard');
  $('turn-text').textContent = words.turn;
  document.documentElement.lang = portuguese ? 'pt-BR' : 'en';

  const page = window.ironhall = { state: 'loading', syncs: 0, lastSyncError: null };
  function say(text) {
    $('message-text').textContent = text;
    $('message').classList.toggle('shown', Boolean(text));
  }
  say(words.loading);

  // ---- Touch as on a phone: the game has every touch, the back gesture stays in the game ----
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'])
    document.addEventListener(type, (event) => event.preventDefault());
  document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
  document.addEventListener('dblclick', (event) => event.preventDefault());
  history.pushState({ ironhall: true }, '');
  window.addEventListener('popstate', () => history.pushState({ ironhall: true }, ''));

  // ---- Sound: browsers start audio only from a touch or a key ----
  function resumeSound() {
    const audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
  }
  for (const type of ['touchstart', 'touchend', 'mousedown', 'keydown'])
    document.addEventListener(type, resumeSound, { capture: true });

  // ---- The saved game: a folder kept in IndexedDB ----
  let dirty = false;
  let syncing = false;
  let refused = '';
  function storageRefused(reason) {
    refused = words.refused + (reason ? ' (' + reason + ')' : '');
    page.lastSyncError = refused;
    if (page.state === 'playing') Module.ccall('ih_web_storage_refused', null, ['string'], [refused]);
  }
  function storageKept() {
    if (!refused) return;
    refused = '';
    if (page.state === 'playing') Module.ccall('ih_web_storage_refused', null, ['string'], ['']);
  }
  // One copy into the browser's storage at a time; writes made meanwhile go in the next one.
  function sync() {
    if (syncing || !dirty || page.state !== 'playing') return;
    syncing = true;
    dirty = false;
    const done = (error) => {
      syncing = false;
      page.syncs++;
      if (error) storageRefused(String(error.message || error.name || error));
      else storageKept();
      if (dirty && document.visibilityState === 'hidden') sync();
    };
    try {
      FS.syncfs(false, done);
    } catch (error) {  // a browser that forbids IndexedDB outright throws
      done(error);
    }
  }
  // Whether something written is not yet in the browser's storage (for the browser test).
  page.savePending = () => dirty || syncing;
  function syncNow() {
    dirty = true;
    sync();
  }
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') syncNow(); });
  window.addEventListener('pagehide', syncNow);

  // ---- The phone's keyboard: an off-screen text element, read through its input events ----
  let wantsText = false;
  let mirrored = '';
  const typed = [];  // text and keys for the game, handed over one key a frame
  function showKeyboard(shown) {
    wantsText = shown;
    if (shown) {
      keyboard.value = '';
      mirrored = '';
      keyboard.focus({ preventScroll: true });
    } else if (document.activeElement === keyboard) {
      keyboard.blur();
      canvas.focus({ preventScroll: true });
    }
  }
  // A phone opens its keyboard only for a focus within a touch: the field's tap ends here.
  canvas.addEventListener('touchend', () => {
    if (wantsText && document.activeElement !== keyboard) keyboard.focus({ preventScroll: true });
  });
  keyboard.addEventListener('input', () => {
    const now = keyboard.value;
    let same = 0;
    while (same < now.length && same < mirrored.length && now[same] === mirrored[same]) same++;
    for (let i = same; i < mirrored.length; i++) typed.push({ key: 0 });
    const added = now.slice(same);
    for (const piece of added.split(/(\n)/)) {
      if (piece === '\n') typed.push({ key: 1 });
      else if (piece) typed.push({ text: piece });
    }
    mirrored = now;
  });
  keyboard.addEventListener('keydown', (event) => {
    event.stopPropagation();  // the game hears the text element only through its input events
    if (event.key === 'Enter') {
      event.preventDefault();
      typed.push({ key: 1 });
    } else if (event.key === 'Backspace' && keyboard.value === '') {
      typed.push({ key: 0 });  // nothing left here to delete, yet the field may hold more
    }
  });
  for (const type of ['keyup', 'keypress'])
    keyboard.addEventListener(type, (event) => event.stopPropagation());
  // The game sees a key down in one frame and up in the next, so a key waits two frames for
  // the one before it; text waits behind keys, to keep the order typed.
  let keyFrames = 0;
  function handOverTyping() {
    if (keyFrames > 0) {
      keyFrames--;
      return;
    }
    while (typed.length) {
      const next = typed.shift();
      if (next.text !== undefined) {
        Module.ccall('ih_web_text_input', null, ['string'], [next.text]);
      } else {
        Module.ccall('ih_web_key', null, ['number'], [next.key]);
        keyFrames = 2;
        return;
      }
    }
  }

  // ---- Export and import, asked for by the game's settings panel, which tells how it went ----
  function freshFolder(name) {
    const path = '/tmp/' + name + '-' + Date.now();
    FS.mkdirTree(path);
    return path;
  }
  function exportSave() {
    const folder = freshFolder('export');
    if (Module.ccall('ih_web_export', 'number', ['string'], [folder]) !== 0) return false;
    const bytes = FS.readFile(folder + '/' + STORE_FILE);
    const blob = new Blob([bytes], { type: 'application/octet-stream' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = 'iron-hall-' + new Date().toISOString().slice(0, 10) + '.ironhall';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    return true;
  }
  // Checked as the game checks its own store when it opens; only a store it can play replaces
  // the current game, which is otherwise kept as it is. The game shows the result; a store
  // taken replaces the game's own once the player has had a moment to read that.
  function importSave(bytes) {
    const folder = freshFolder('import');
    FS.writeFile(folder + '/' + STORE_FILE, bytes);
    const result = Module.ccall('ih_web_import_checked', 'number', ['string'], [folder]);
    page.lastImport = result;
    if (result !== 0) return;
    const checked = FS.readFile(folder + '/' + STORE_FILE);
    page.state = 'importing';
    setTimeout(() => {
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      for (const suffix of ['', '-wal', '-shm']) {
        try { FS.unlink(GAME_DIR + '/' + STORE_FILE + suffix); } catch (e) { /* not there */ }
      }
      FS.writeFile(GAME_DIR + '/' + STORE_FILE, checked);
      FS.syncfs(false, () => location.reload());
    }, 1500);
  }
  // The game's button press is a touch that ended a frame ago: the browser still counts it as
  // the player's, so the file picker may open.
  function chooseImport() {
    $('import').click();
  }
  $('import').addEventListener('change', async () => {
    const file = $('import').files[0];
    $('import').value = '';
    if (file) importSave(new Uint8Array(await file.arrayBuffer()));
    else Module.ccall('ih_web_import_cancelled', null, [], []);
  });
  $('import').addEventListener('cancel', () => Module.ccall('ih_web_import_cancelled', null, [], []));

  // ---- The game ----
  let frameStart = 0;
  let lastFrameEnd = 0;
  page.frameMs = [];
  page.frameGapMs = [];
  function start() {
    if (!document.createElement('canvas').getContext('webgl2')) {
      say(words.noWebGl);
      page.state = 'no-webgl';
      return;
    }
    window.Module = {
      canvas,
      arguments: [],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      preRun: [() => {
        FS.mkdir(SAVE_ROOT);
        FS.mount(IDBFS, {}, SAVE_ROOT);
        addRunDependency('saved-game');
        // The saved game is read before the store opens.
        const loaded = (error) => {
          if (error) storageRefused(String(error.message || error.name || error));
          removeRunDependency('saved-game');
        };
        try {
          FS.syncfs(true, loaded);
        } catch (error) {  // a browser that forbids IndexedDB outright throws
          loaded(error);
        }
      }],
      onRuntimeInitialized: () => {
        FS.mkdirTree(GAME_DIR);
        page.state = 'playing';
        say('');
        if (refused) Module.ccall('ih_web_storage_refused', null, ['string'], [refused]);
        Module.callMain(['--data-dir', GAME_DIR]);
      },
      ihStoreCommitted: () => { dirty = true; },
      ihShowKeyboard: showKeyboard,
      ihExportSave: exportSave,
      ihImportSave: chooseImport,
      ihStopped: (why) => { page.state = 'stopped'; say(words.stopped + why); },
      preMainLoop: () => {
        frameStart = performance.now();
        handOverTyping();
      },
      postMainLoop: () => {
        const now = performance.now();
        page.frames = (page.frames || 0) + 1;
        if (page.frames === 1) page.firstFrameMs = now;
        // The last frames' own time and the time between them, for tests/web/figures.mjs.
        page.frameMs.push(now - frameStart);
        page.frameGapMs.push(now - lastFrameEnd);
        lastFrameEnd = now;
        if (page.frameMs.length > 600) { page.frameMs.shift(); page.frameGapMs.shift(); }
        sync();
      },
    };
    // The browser keeps this site's storage under pressure, and Safari past seven days unvisited.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    const script = document.createElement('script');
    script.src = 'ironhall.js';
    document.body.appendChild(script);
  }

  // One tab plays at a time, as one copy of the game does on a desktop: a second is refused.
  function holdTheGame() {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise((resolve) => {
      navigator.locks.request('ironhall-game', { ifAvailable: true }, (lock) => {
        resolve(Boolean(lock));
        return lock ? new Promise(() => {}) : undefined;  // held while this page lives
      });
    });
  }
  holdTheGame().then((held) => {
    if (held) {
      start();
    } else {
      page.state = 'refused';
      say(words.secondTab);
    }
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
})();

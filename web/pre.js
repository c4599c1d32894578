// The page's file system, before the program starts: the folder
// /zenithovar in the browser's IndexedDB is the working directory (the
// program seeds it on the first visit with STERNE.DAT from /zv/share and
// the default ZV4.INI), and every file written there is synced back at
// once; the page hears of every file written. A script named in the page's
// address is fetched first; one that cannot be fetched is named on the
// console and not written, and the program then ends as for a script file
// it cannot read.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var folder = '/zenithovar';
  ENV['ZV_WORKDIR'] = folder;
  // No home folder: pictures stay in the stored folder (and are offered
  // as downloads).
  ENV['HOME'] = '';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  // The program finds its installed data relative to its own path.
  FS.mkdirTree('/zv/bin');
  FS.symlink('/zv/bin/' + (Module['zvProgram'] || 'zv'), '/proc/self/exe');

  var syncing = false, again = false;
  Module['zvSyncs'] = 0;
  function sync() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function () {
      syncing = false;
      Module['zvSyncs']++;
      if (again) { again = false; sync(); }
    });
  }
  function written(path) {
    if (path.indexOf(folder + '/') === 0) sync();
    if (Module['zvWritten']) Module['zvWritten'](path);
  }
  var close = FS.close;
  FS.close = function (stream) {
    var path = stream.path, writing = (stream.flags & 3) !== 0;
    var result = close.apply(this, arguments);
    if (writing) written(path);
    return result;
  };
  var rename = FS.rename;
  FS.rename = function (from, to) {
    var result = rename.apply(this, arguments);
    written(to);
    return result;
  };

  addRunDependency('zv-files');
  FS.syncfs(true, function () { removeRunDependency('zv-files'); });

  var script = Module['zvScript'];
  if (script) {
    addRunDependency('zv-script');
    fetch(script).then(function (r) {
      if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
      return r.text();
    }).then(function (text) {
      FS.writeFile('/skript.txt', text);
    }).catch(function (e) {
      console.error('script ' + script + ' not fetched: ' + e.message);
    }).then(function () {
      removeRunDependency('zv-script');
    });
  }
});

// Lays out the program's private file system as AssetFolder expects, with the folder that
// ORVANTA_ASSETS names as its assets.
Module.preRun = () => {
  FS.symlink("/bin/orvanta-drive", "/proc/self/exe");
  FS.mkdir("/assets");
  FS.mount(NODEFS, { root: process.env.ORVANTA_ASSETS }, "/assets");
};

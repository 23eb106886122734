// Puts the page together as one file: the page's HTML around one script that holds the
// program's WebAssembly and JavaScript, each gzip-compressed in base64. The browser unpacks both
// with its own DecompressionStream: it compiles the WebAssembly while it unpacks it, and runs the
// JavaScript, which instantiates the compiled module through instantiateWasm instead of fetching
// a file.
//   node pack_page.mjs PAGE.html PROGRAM.js PROGRAM.wasm OUT.html
import fs from 'node:fs';
import zlib from 'node:zlib';

const [pagePath, scriptPath, wasmPath, outPath] = process.argv.slice(2);
const packed = (path) =>
  zlib.gzipSync(fs.readFileSync(path), { level: 9, memLevel: 9 }).toString('base64');

const loader = `(function () {
  function unpacked(text) {
    var packed = atob(text);
    var bytes = new Uint8Array(packed.length);
    for (var i = 0; i < packed.length; ++i) bytes[i] = packed.charCodeAt(i);
    var source = new ReadableStream({ start: function (c) { c.enqueue(bytes); c.close(); } });
    return source.pipeThrough(new DecompressionStream('gzip'));
  }
  var wasm = new Response(unpacked('${packed(wasmPath)}'),
                          { headers: { 'Content-Type': 'application/wasm' } });
  var compiled = WebAssembly.compileStreaming ? WebAssembly.compileStreaming(wasm)
      : wasm.arrayBuffer().then(function (b) { return WebAssembly.compile(b); });
  window.Module = {
    instantiateWasm: function (imports, receive) {
      compiled.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          receive(instance, module);
        });
      }).catch(function (error) { abort(error); });
      return {};
    }
  };
  new Response(unpacked('${packed(scriptPath)}')).text().then(function (text) {
    var script = document.createElement('script');
    script.textContent = text;
    document.body.appendChild(script);
  });
})();
`;
const page = fs.readFileSync(pagePath, 'utf8');
if (!page.includes('{{{ SCRIPT }}}')) throw new Error(`${pagePath} has no {{{ SCRIPT }}}`);
fs.writeFileSync(outPath, page.replace('{{{ SCRIPT }}}', () => `<script>\n${loader}</script>`));

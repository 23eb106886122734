// Puts the page together as one file: the page's HTML around two scripts, the program's
// WebAssembly gzip-compressed in base64 and the program's JavaScript. The browser unpacks the
// WebAssembly with its own DecompressionStream and compiles it while it unpacks.
//   node pack_page.mjs PAGE.html PROGRAM.js PROGRAM.wasm OUT.html
import fs from 'node:fs';
import zlib from 'node:zlib';

const [pagePath, scriptPath, wasmPath, outPath] = process.argv.slice(2);
const wasm = zlib.gzipSync(fs.readFileSync(wasmPath), { level: 9, memLevel: 9 });

// The first script unpacks and compiles the WebAssembly; the browser compiles it on threads of
// its own while it reads the second, the program's JavaScript, which instantiates it through
// instantiateWasm instead of fetching a file.
const loader = `var slauWasm = (function () {
  var packed = atob('${wasm.toString('base64')}');
  var bytes = new Uint8Array(packed.length);
  for (var i = 0; i < packed.length; ++i) bytes[i] = packed.charCodeAt(i);
  var source = new ReadableStream({ start: function (c) { c.enqueue(bytes); c.close(); } });
  var wasm = new Response(source.pipeThrough(new DecompressionStream('gzip')),
                          { headers: { 'Content-Type': 'application/wasm' } });
  return WebAssembly.compileStreaming ? WebAssembly.compileStreaming(wasm)
      : wasm.arrayBuffer().then(function (b) { return WebAssembly.compile(b); });
})();
var Module = {
  instantiateWasm: function (imports, receive) {
    slauWasm.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) {
        receive(instance, module);
      });
    }).catch(function (error) { abort(error); });
    return {};
  }
};
`;
const script = fs.readFileSync(scriptPath, 'utf8').replace(/<\/script/gi, '<\\/script');
const page = fs.readFileSync(pagePath, 'utf8');
if (!page.includes('{{{ SCRIPT }}}')) throw new Error(`${pagePath} has no {{{ SCRIPT }}}`);
const scripts = `<script>\n${loader}</script>\n<script>\n${script}</script>`;
fs.writeFileSync(outPath, page.replace('{{{ SCRIPT }}}', () => scripts));

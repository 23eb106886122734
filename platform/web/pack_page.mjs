// Puts the page together as one file: the page's HTML around one script that holds the program's
// WebAssembly gzip-compressed in base64, and the program's JavaScript. The browser unpacks the
// WebAssembly with its own DecompressionStream and compiles it while it unpacks.
//   node pack_page.mjs PAGE.html PROGRAM.js PROGRAM.wasm OUT.html
import fs from 'node:fs';
import zlib from 'node:zlib';

const [pagePath, scriptPath, wasmPath, outPath] = process.argv.slice(2);
const wasm = zlib.gzipSync(fs.readFileSync(wasmPath), { level: 9, memLevel: 9 });

// Handed to the program's JavaScript, which calls it instead of fetching a file of its own.
const loader = `var Module = {
  instantiateWasm: function (imports, receive) {
    var packed = atob(${JSON.stringify(wasm.toString('base64'))});
    var bytes = new Uint8Array(packed.length);
    for (var i = 0; i < packed.length; ++i) bytes[i] = packed.charCodeAt(i);
    var wasm = new Response(new Blob([bytes]).stream().pipeThrough(
        new DecompressionStream('gzip')), { headers: { 'Content-Type': 'application/wasm' } });
    var made = WebAssembly.instantiateStreaming
        ? WebAssembly.instantiateStreaming(wasm, imports)
        : wasm.arrayBuffer().then(function (b) { return WebAssembly.instantiate(b, imports); });
    made.then(function (result) { receive(result.instance, result.module); },
              function (error) { abort(error); });
    return {};
  }
};
`;
const script = (loader + fs.readFileSync(scriptPath, 'utf8')).replace(/<\/script/gi, '<\\/script');
const page = fs.readFileSync(pagePath, 'utf8');
if (!page.includes('{{{ SCRIPT }}}')) throw new Error(`${pagePath} has no {{{ SCRIPT }}}`);
fs.writeFileSync(outPath, page.replace('{{{ SCRIPT }}}', () => `<script>\n${script}</script>`));

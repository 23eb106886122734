// Decodes the PNG files of the program and of the browser (8-bit RGB or RGBA, or a palette of
// 1, 2, 4 or 8 bits a pixel; not interlaced) into RGB pixels, so that pictures made by different encoders compare pixel for pixel.
import zlib from 'node:zlib';

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

export function decodePng(bytes) {
  const signature = [137, 80, 78, 71, 13, 10, 26, 10];
  if (!signature.every((b, i) => bytes[i] === b)) throw new Error('not a PNG file');
  let width = 0;
  let height = 0;
  let channels = 0;
  let depth = 8;
  let palette = null;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      const colour = body[9];
      const truecolour = depth === 8 && (colour === 2 || colour === 6);
      const indexed = colour === 3 && [1, 2, 4, 8].includes(depth);
      if (!(truecolour || indexed) || body[12] !== 0) {
        throw new Error(`PNG of depth ${depth}, colour type ${colour}, interlace ${body[12]}`);
      }
      channels = colour === 2 ? 3 : colour === 6 ? 4 : 1;
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  // Filters work on bytes: a pixel of less than a byte counts as one byte.
  const stride = Math.ceil((width * channels * depth) / 8);
  const bpp = Math.max(1, (channels * depth) >> 3);
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : null;
    for (let x = 0; x < stride; ++x) {
      const a = x >= bpp ? out[x - bpp] : 0;
      const b = up ? up[x] : 0;
      const c = up && x >= bpp ? up[x - bpp] : 0;
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      if (predictor === undefined) throw new Error(`PNG filter ${filter}`);
      out[x] = (line[x] + predictor) & 255;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  if (channels === 1) {
    if (!palette) throw new Error('PNG without a palette');
    const perByte = 8 / depth;
    const mask = (1 << depth) - 1;
    for (let y = 0, j = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x, j += 3) {
        const byte = rows[y * stride + Math.floor(x / perByte)];
        const index = (byte >> ((perByte - 1 - (x % perByte)) * depth)) & mask;
        if (3 * index + 2 >= palette.length) throw new Error(`PNG palette index ${index}`);
        rgb[j] = palette[3 * index];
        rgb[j + 1] = palette[3 * index + 1];
        rgb[j + 2] = palette[3 * index + 2];
      }
    }
    return { width, height, rgb };
  }
  for (let i = 0, j = 0; i < rows.length; i += channels, j += 3) {
    rgb[j] = rows[i];
    rgb[j + 1] = rows[i + 1];
    rgb[j + 2] = rows[i + 2];
  }
  return { width, height, rgb };
}

// How many pixels differ, and where the first one is.
export function comparePictures(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return { differing: -1, note: `${actual.width}x${actual.height} against ` +
                                  `${expected.width}x${expected.height}` };
  }
  let differing = 0;
  let first = null;
  for (let i = 0; i < expected.rgb.length; i += 3) {
    if (actual.rgb[i] !== expected.rgb[i] || actual.rgb[i + 1] !== expected.rgb[i + 1] ||
        actual.rgb[i + 2] !== expected.rgb[i + 2]) {
      if (first === null) {
        const pixel = i / 3;
        first = `first at ${pixel % expected.width},${Math.floor(pixel / expected.width)}`;
      }
      ++differing;
    }
  }
  return { differing, note: first || '' };
}

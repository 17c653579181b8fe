// Finds the inline <script> elements of an HTML page the way a browser's tokenizer does, so that
// the hashes we put into the page's policy are taken over exactly the text the web view runs.
//
// The page is handled as a "binary" (latin1) string: every byte is one char, so slices map back to
// the original bytes and multi-byte UTF-8 passes through untouched. Only ASCII is ever compared.

const RAW_TEXT = new Set(['style', 'xmp', 'iframe', 'noembed', 'noframes', 'noscript']);
const RCDATA = new Set(['title', 'textarea']);

const isAlpha = (c) => (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
const isSpace = (c) => c === ' ' || c === '\t' || c === '\n' || c === '\f' || c === '\r';

/** Index just past the comment that starts at `at` ("<!--"), or text.length when unclosed. */
function skipComment(text, at) {
  let i = at + 4;
  // "<!-->" and "<!--->" close at once.
  if (text.startsWith('>', i)) return i + 1;
  if (text.startsWith('->', i)) return i + 2;
  for (; i < text.length; i++) {
    if (text.startsWith('-->', i)) return i + 3;
    if (text.startsWith('--!>', i)) return i + 4;
  }
  return text.length;
}

/** Index just past the next ">" (bogus comments, doctype, processing instructions). */
function skipToGt(text, at) {
  const end = text.indexOf('>', at);
  return end < 0 ? text.length : end + 1;
}

/**
 * Reads a start or end tag whose name begins at `at` (just after "<" or "</").
 * Returns { name (lower case), attributes: Map, end (index past ">") } or null when the tag
 * runs to the end of the text (a browser drops such a tag).
 */
function readTag(text, at) {
  let i = at;
  while (i < text.length && !isSpace(text[i]) && text[i] !== '/' && text[i] !== '>') i++;
  const name = text.slice(at, i).toLowerCase();
  const attributes = new Map();
  for (;;) {
    while (i < text.length && (isSpace(text[i]) || text[i] === '/')) i++;
    if (i >= text.length) return null;
    if (text[i] === '>') return { name, attributes, end: i + 1 };
    // An attribute name may begin with "=", and runs up to a blank, "/", ">" or "=".
    const nameStart = i;
    i++;
    while (i < text.length && !isSpace(text[i]) && text[i] !== '/' && text[i] !== '>' && text[i] !== '=') i++;
    const attrName = text.slice(nameStart, i).toLowerCase();
    let value = '';
    let j = i;
    while (j < text.length && isSpace(text[j])) j++;
    if (text[j] === '=') {
      j++;
      while (j < text.length && isSpace(text[j])) j++;
      if (text[j] === '"' || text[j] === "'") {
        const close = text.indexOf(text[j], j + 1);
        if (close < 0) return null;
        value = text.slice(j + 1, close);
        j = close + 1;
      } else {
        const valueStart = j;
        while (j < text.length && !isSpace(text[j]) && text[j] !== '>') j++;
        value = text.slice(valueStart, j);
      }
      i = j;
    }
    if (!attributes.has(attrName)) attributes.set(attrName, value);
  }
}

/** True when an end tag named `name` (case-insensitive) starts at `at` ("</name" + blank, "/" or ">"). */
function isEndTag(text, at, name) {
  if (!text.startsWith('</', at)) return false;
  const candidate = text.slice(at + 2, at + 2 + name.length);
  if (candidate.toLowerCase() !== name) return false;
  const next = text[at + 2 + name.length];
  return next !== undefined && (isSpace(next) || next === '/' || next === '>');
}

/** Index of the "</name" that ends a raw-text or RCDATA element, or text.length. */
function findRawTextEnd(text, at, name) {
  for (let i = text.indexOf('<', at); i >= 0; i = text.indexOf('<', i + 1)) {
    if (isEndTag(text, i, name)) return i;
  }
  return text.length;
}

/**
 * Index of the "</script" that ends script data starting at `at`, or text.length.
 * Follows the tokenizer's script-data states, including the escaped and double-escaped ones:
 * inside "<!--" a nested "<script" hides the next "</script>" until "-->" or its own end.
 */
function findScriptEnd(text, at) {
  let state = 'data';
  let i = at;
  const n = text.length;
  const wordAt = (k) => {
    let e = k;
    while (e < n && isAlpha(text[e])) e++;
    return text.slice(k, e).toLowerCase();
  };
  while (i < n) {
    const c = text[i];
    switch (state) {
      case 'data':
        if (c === '<') {
          if (isEndTag(text, i, 'script')) return i;
          if (text.startsWith('<!--', i)) {
            state = 'escapedDashDash';
            i += 4;
            continue;
          }
        }
        i++;
        break;
      case 'escaped':
      case 'escapedDashDash': {
        if (c === '-') {
          if (state === 'escaped' && text[i + 1] === '-') {
            state = 'escapedDashDash';
            i += 2;
          } else {
            i++;
          }
          continue;
        }
        if (c === '>' && state === 'escapedDashDash') {
          state = 'data';
          i++;
          continue;
        }
        state = 'escaped';
        if (c === '<') {
          if (isEndTag(text, i, 'script')) return i;
          if (isAlpha(text[i + 1] ?? '')) {
            const word = wordAt(i + 1);
            const after = text[i + 1 + word.length];
            if (word === 'script' && after !== undefined && (isSpace(after) || after === '/' || after === '>')) {
              state = 'doubleEscaped';
              i += 1 + word.length;
              continue;
            }
            i += 1 + word.length;
            continue;
          }
        }
        i++;
        break;
      }
      case 'doubleEscaped':
      case 'doubleEscapedDashDash': {
        if (c === '-') {
          if (state === 'doubleEscaped' && text[i + 1] === '-') {
            state = 'doubleEscapedDashDash';
            i += 2;
          } else {
            i++;
          }
          continue;
        }
        if (c === '>' && state === 'doubleEscapedDashDash') {
          state = 'data';
          i++;
          continue;
        }
        state = 'doubleEscaped';
        if (c === '<' && text[i + 1] === '/') {
          const word = wordAt(i + 2);
          const after = text[i + 2 + word.length];
          if (word === 'script' && after !== undefined && (isSpace(after) || after === '/' || after === '>')) {
            // "</script" here only leaves the double-escaped state; the script goes on.
            state = 'escaped';
          }
          i += 2 + word.length;
          continue;
        }
        i++;
        break;
      }
    }
  }
  return n;
}

/**
 * The browser's view of a script's text: the input stream turns CR LF and lone CR into LF, and the
 * tokenizer replaces NUL in script data with U+FFFD. Takes and returns byte strings.
 */
function scriptText(raw) {
  return raw.replace(/\r\n?/g, '\n').replace(/\0/g, '\xEF\xBF\xBD');
}

/**
 * The text of every inline script element (one without a src attribute) of the page, in page
 * order, as Buffers of the exact bytes the browser hashes. Empty scripts are left out.
 * @param {Buffer} html
 * @returns {Buffer[]}
 */
export function inlineScripts(html) {
  const text = html.toString('latin1');
  const scripts = [];
  let i = 0;
  while (i < text.length) {
    const lt = text.indexOf('<', i);
    if (lt < 0) break;
    i = lt + 1;
    const next = text[lt + 1];
    if (next === undefined) break;
    if (next === '!') {
      i = text.startsWith('<!--', lt) ? skipComment(text, lt) : skipToGt(text, lt + 2);
      continue;
    }
    if (next === '?') {
      i = skipToGt(text, lt + 2);
      continue;
    }
    if (next === '/') {
      if (isAlpha(text[lt + 2] ?? '')) {
        const tag = readTag(text, lt + 2);
        if (!tag) break;
        i = tag.end;
      } else if (text[lt + 2] === '>') {
        i = lt + 3;
      } else {
        i = skipToGt(text, lt + 2);
      }
      continue;
    }
    if (!isAlpha(next)) continue;
    const tag = readTag(text, lt + 1);
    if (!tag) break;
    i = tag.end;
    if (tag.name === 'script') {
      const end = findScriptEnd(text, i);
      const body = text.slice(i, end);
      if (!tag.attributes.has('src') && body.length > 0) {
        scripts.push(Buffer.from(scriptText(body), 'latin1'));
      }
      if (end >= text.length) break;
      const close = readTag(text, end + 2);
      if (!close) break;
      i = close.end;
    } else if (tag.name === 'plaintext') {
      break;
    } else if (RAW_TEXT.has(tag.name) || RCDATA.has(tag.name)) {
      const end = findRawTextEnd(text, i, tag.name);
      if (end >= text.length) break;
      const close = readTag(text, end + 2);
      if (!close) break;
      i = close.end;
    }
  }
  return scripts;
}

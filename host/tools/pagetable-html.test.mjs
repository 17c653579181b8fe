// The inline-script scanner must find exactly the scripts a browser runs, byte for byte.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { inlineScripts } from './pagetable-html.mjs';

const scripts = (html) => inlineScripts(Buffer.from(html, 'utf8')).map((b) => b.toString('utf8'));

test('finds inline scripts in page order, whatever their attributes and letter case', () => {
  assert.deepEqual(
    scripts(
      '<!doctype html><head><script>a()</script><ScRiPt type="module" data-x=\'>\' async>b()</sCrIpT>' +
        '<script data-x=">">c()</script\t></head><body><script nonce=x>d()</script/></body>',
    ),
    ['a()', 'b()', 'c()', 'd()'],
  );
});

test('leaves out external, empty and unterminated-tag scripts, keeps whitespace-only ones', () => {
  assert.deepEqual(scripts('<script src="/a.js"></script><script SRC=x>ignored()</script>'), []);
  assert.deepEqual(scripts('<script></script><script> </script>'), [' ']);
  assert.deepEqual(scripts('<script data-x="never closed>x()</script>'), []);
});

test('ignores scripts in comments, attributes and text-only elements', () => {
  const html =
    '<!-- <script>c1()</script> --><!--><script>after1()</script><!---><script>after2()</script>' +
    '<!-- x --!><script>after3()</script>' +
    '<div title="<script>attr()</script>"></div><p data-x=\'<script>\'>text <scripts>no()</scripts></p>' +
    '<title><script>t()</script></title><textarea><script>ta()</script></textarea>' +
    '<style>/* <script>s()</script> */</style><noscript><script>ns()</script></noscript>' +
    '<!DOCTYPE html><?xml <script>pi()</script>?><script>last()</script>';
  // "<?xml <script>" is a bogus comment that the first ">" closes, so pi() is plain text.
  assert.deepEqual(scripts(html), ['after1()', 'after2()', 'after3()', 'last()']);
});

test('ends a script only at a real end tag', () => {
  assert.deepEqual(scripts('<script>x = "</scripts>"; y = "</scrip>";</script>'), [
    'x = "</scripts>"; y = "</scrip>";',
  ]);
  assert.deepEqual(scripts('<script>a = 1 < 2 && b</SCRIPT>'), ['a = 1 < 2 && b']);
  assert.deepEqual(scripts('<script>runs to the end'), ['runs to the end']);
});

test('follows the escaped script states: <!-- <script> hides the next end tag', () => {
  assert.deepEqual(scripts('<script><!-- x </script>y()'), ['<!-- x ']);
  assert.deepEqual(scripts('<script><!-- <script> a() </script> b() --> c()</script>d'), [
    '<!-- <script> a() </script> b() --> c()',
  ]);
  assert.deepEqual(scripts('<script><!-- <script> a() --> b()</script>'), ['<!-- <script> a() --> b()']);
  assert.deepEqual(scripts('<script><!--> x()</script>'), ['<!--> x()']);
});

test('hashes the text the browser sees: line ends as LF, NUL replaced, UTF-8 untouched', () => {
  assert.deepEqual(scripts('<script>a()\r\nb()\rc()</script>'), ['a()\nb()\nc()']);
  assert.deepEqual(scripts('<script>a\0b</script>'), ['a\uFFFDb']);
  assert.deepEqual(scripts('<script>"ورنا فاکتور"</script>'), ['"ورنا فاکتور"']);
});

// The maker's update feed for the browser tests: a package signed with the test flavour's
// update key (minisign form, made with Node's own Ed25519 and BLAKE2b), served on loopback.
import { createHash, createPrivateKey, sign } from "node:crypto";
import { readFileSync } from "node:fs";
import type { LoopbackServer, TestFlavour } from "../../testing/loopbackServer";

function testKey(flavour: TestFlavour) {
  const secret = JSON.parse(readFileSync(flavour.updaterSecret, "utf8")) as { keyId: string; seed: string };
  const der = Buffer.concat([Buffer.from("302e020100300506032b657004220420", "hex"), Buffer.from(secret.seed, "hex")]);
  return { keyId: Buffer.from(secret.keyId, "hex"), privateKey: createPrivateKey({ key: der, format: "der", type: "pkcs8" }) };
}

/** The base64 text of a minisign signature of `bytes`, as the feed carries it. */
export function signPackage(bytes: Buffer, flavour: TestFlavour): string {
  const key = testKey(flavour);
  const signature = sign(null, createHash("blake2b512").update(bytes).digest(), key.privateKey);
  const trusted = "timestamp:1760000000\tfile:vorna-invoice";
  const global = sign(null, Buffer.concat([signature, Buffer.from(trusted)]), key.privateKey);
  const text =
    "untrusted comment: signature from the test key\n" +
    Buffer.concat([Buffer.from("ED"), key.keyId, signature]).toString("base64") +
    `\ntrusted comment: ${trusted}\n${global.toString("base64")}\n`;
  return Buffer.from(text).toString("base64");
}

/** Offers `version` with release notes and the package at "/pkg/vorna-invoice". */
export function serveFeed(maker: LoopbackServer, flavour: TestFlavour, version: string, signature: string): void {
  maker.routes.set("/update.json", (_req, res) => {
    res.writeHead(200, { "Content-Type": "application/json" }).end(
      JSON.stringify({
        version,
        notes: "بهبود عملکرد\nرفع اشکال",
        pub_date: "2026-10-09T12:00:00Z",
        platforms: { "linux-x86_64": { url: `${flavour.makerOrigin}/pkg/vorna-invoice`, signature } },
      }),
    );
  });
}

/** Serves the package in pieces, without announcing its length (chunked), or fails with 500. */
export function servePackage(maker: LoopbackServer, bytes: Buffer | null): void {
  maker.routes.set("/pkg/vorna-invoice", async (_req, res) => {
    if (!bytes) {
      res.writeHead(500).end();
      return;
    }
    res.writeHead(200, { "Content-Type": "application/octet-stream" });
    const piece = Math.ceil(bytes.length / 4);
    for (let at = 0; at < bytes.length; at += piece) res.write(bytes.subarray(at, at + piece));
    res.end();
  });
}

// Hashing of the lock's secrets (the password and the recovery answer): PBKDF2 with
// HMAC-SHA-256 through the platform's Web Crypto, a 16-byte random salt, 256 bits of output,
// both kept as standard Base64.
import { HASH_ITERATIONS } from "./securityConfig";

export const SALT_BYTES = 16;
const KEY_BITS = 256;

export interface SecretHash {
  hash: string;
  salt: string;
  iterations: number;
}

export function bytesToBase64(bytes: Uint8Array): string {
  let binary = "";
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary);
}

/** Throws on text that is not Base64. */
export function base64ToBytes(text: string): Uint8Array {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

function subtleCrypto(): SubtleCrypto {
  const subtle = globalThis.crypto?.subtle;
  // Only a secure page has it; without it no secret can be stored or checked.
  if (!subtle) throw new Error("Web Crypto is not available on this page");
  return subtle;
}

export function newSalt(): string {
  return bytesToBase64(globalThis.crypto.getRandomValues(new Uint8Array(SALT_BYTES)));
}

/** The Base64 derived key of the secret's UTF-8 bytes. */
export async function deriveKey(secret: string, salt: string, iterations: number): Promise<string> {
  const subtle = subtleCrypto();
  const material = await subtle.importKey("raw", new TextEncoder().encode(secret), "PBKDF2", false, ["deriveBits"]);
  const bits = await subtle.deriveBits(
    { name: "PBKDF2", hash: "SHA-256", salt: base64ToBytes(salt) as BufferSource, iterations },
    material,
    KEY_BITS,
  );
  return bytesToBase64(new Uint8Array(bits));
}

/** A fresh salt and the secret's key under it. */
export async function hashSecret(secret: string): Promise<SecretHash> {
  const salt = newSalt();
  return { hash: await deriveKey(secret, salt, HASH_ITERATIONS), salt, iterations: HASH_ITERATIONS };
}

/** Compares every character before answering, so the time taken tells nothing of where two
 * texts of one length differ; texts of different lengths never match. */
export function constantTimeEqual(a: string, b: string): boolean {
  if (a.length !== b.length) return false;
  let difference = 0;
  for (let i = 0; i < a.length; i += 1) difference |= a.charCodeAt(i) ^ b.charCodeAt(i);
  return difference === 0;
}

/** Whether the secret derives the stored key with the stored salt and count (0 or a missing
 * count: the standard one). Throws when the check itself cannot run. */
export async function secretMatches(secret: string, stored: SecretHash): Promise<boolean> {
  const iterations = stored.iterations > 0 ? stored.iterations : HASH_ITERATIONS;
  const derived = await deriveKey(secret, stored.salt, iterations);
  return constantTimeEqual(derived, stored.hash);
}

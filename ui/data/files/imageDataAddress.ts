// A printed page's images go into the capture as data addresses: the desktop page may not fetch
// the host's image protocol, so an uploaded image is read through the file service instead.
import { bridgeEndpoint, invoke } from "../bridge/client";
import { imageMediaType } from "../uploads/imageTypes";

function base64Of(bytes: Uint8Array): string {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary);
}

async function blobDataAddress(blob: Blob): Promise<string> {
  const bytes = new Uint8Array(await blob.arrayBuffer());
  return `data:${blob.type || "application/octet-stream"};base64,${base64Of(bytes)}`;
}

/** The absolute file path behind an address of the host's image protocol, or null. */
export function assetPathOf(src: string): string | null {
  const base = bridgeEndpoint()?.assetBase;
  const bases = [base, "asset://localhost/", "http://asset.localhost/", "https://asset.localhost/"].filter((b): b is string => !!b);
  for (const prefix of bases) {
    if (!src.startsWith(prefix)) continue;
    const encoded = src.slice(prefix.length).split(/[?#]/)[0];
    try {
      return decodeURIComponent(encoded);
    } catch {
      return null;
    }
  }
  return null;
}

/** The image at `src` as a data address. Rejects when it cannot be read. */
export async function imageDataAddress(src: string): Promise<string> {
  if (src.startsWith("data:")) return src;
  const path = assetPathOf(src);
  if (path !== null) {
    const bytes = await invoke<Uint8Array>("plugin:fs|read_file", { path, options: {} });
    return `data:${imageMediaType(path)};base64,${base64Of(new Uint8Array(bytes))}`;
  }
  const response = await fetch(src);
  if (!response.ok) throw new Error(`the image could not be read: ${response.status}`);
  return blobDataAddress(await response.blob());
}

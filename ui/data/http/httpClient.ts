// The pages' HTTP client: one request through the host's HTTP service, which lets out only the
// addresses of its scope and always verifies certificates. Nothing else in the pages reaches the
// host's HTTP commands.
import { invoke } from "../bridge/client";

export interface HttpRequest {
  method: "GET" | "POST" | "PUT" | "DELETE";
  url: string;
  headers?: [string, string][];
  body?: string | Uint8Array;
  /** How long connecting may take, in milliseconds. */
  connectTimeoutMs?: number;
  /** How long the whole request may take, answer body included, in milliseconds; then it is
   * cancelled and rejected with an `HttpTimeoutError`. */
  timeoutMs?: number;
}

export interface HttpResponse {
  status: number;
  statusText: string;
  url: string;
  headers: [string, string][];
  body: Uint8Array;
}

/** Reading the answer body failed after its head had come; `cause` is the failure itself. */
export class HttpBodyReadError extends Error {
  constructor(override readonly cause: unknown) {
    super(cause instanceof Error ? cause.message : String(cause));
    this.name = "HttpBodyReadError";
  }
}

/** The request took longer than its `timeoutMs` and was cancelled. */
export class HttpTimeoutError extends Error {
  constructor(readonly timeoutMs: number) {
    super(`the request took longer than ${timeoutMs} ms`);
    this.name = "HttpTimeoutError";
  }
}

interface ResponseHead {
  status: number;
  statusText: string;
  url: string;
  headers: [string, string][];
  rid: number;
}

/** The bytes of a piece of the answer; the host ends each piece with a flag byte, 1 on the
 * closing piece (which carries no body bytes). */
function splitPiece(piece: Uint8Array): { bytes: Uint8Array; last: boolean } {
  if (piece.length === 0) return { bytes: piece, last: true };
  return { bytes: piece.subarray(0, piece.length - 1), last: piece[piece.length - 1] === 1 };
}

function joinPieces(pieces: Uint8Array[]): Uint8Array {
  const total = pieces.reduce((n, p) => n + p.length, 0);
  const out = new Uint8Array(total);
  let at = 0;
  for (const p of pieces) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}

function encodeBody(body: string | Uint8Array | undefined): number[] | null {
  if (body === undefined) return null;
  return Array.from(typeof body === "string" ? new TextEncoder().encode(body) : body);
}

/** Sends one request and reads its whole answer. Rejects with the host's error text when the
 * request cannot be made, with `HttpBodyReadError` when its answer cannot be read, and with
 * `HttpTimeoutError` when `timeoutMs` runs out first. */
export async function httpRequest(request: HttpRequest): Promise<HttpResponse> {
  // What the timer must cancel: the request until its head has come, then its body.
  let pending: { kind: "request" | "body"; rid: number } | null = null;
  let timedOut = false;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const cancelPending = () => {
    if (!pending) return;
    const command = pending.kind === "request" ? "plugin:http|fetch_cancel" : "plugin:http|fetch_cancel_body";
    // The transfer may have just finished on its own; then there is nothing left to cancel.
    invoke(command, { rid: pending.rid }).catch(() => {});
  };
  const limit =
    request.timeoutMs === undefined
      ? null
      : new Promise<never>((_resolve, reject) => {
          timer = setTimeout(() => {
            timedOut = true;
            cancelPending();
            reject(new HttpTimeoutError(request.timeoutMs ?? 0));
          }, request.timeoutMs);
        });
  const run = async (): Promise<HttpResponse> => {
    const clientConfig: Record<string, unknown> = {
      method: request.method,
      url: request.url,
      headers: request.headers ?? [],
      data: encodeBody(request.body),
    };
    if (request.connectTimeoutMs !== undefined) clientConfig.connectTimeout = request.connectTimeoutMs;
    const rid = await invoke<number>("plugin:http|fetch", { clientConfig });
    pending = { kind: "request", rid };
    if (timedOut) cancelPending();
    const head = await invoke<ResponseHead>("plugin:http|fetch_send", { rid });
    pending = { kind: "body", rid: head.rid };
    if (timedOut) cancelPending();
    const pieces: Uint8Array[] = [];
    try {
      for (;;) {
        const { bytes, last } = splitPiece(await invoke<Uint8Array>("plugin:http|fetch_read_body", { rid: head.rid }));
        if (bytes.length > 0) pieces.push(bytes);
        if (last) break;
      }
    } catch (err) {
      throw timedOut ? err : new HttpBodyReadError(err);
    }
    pending = null;
    return { status: head.status, statusText: head.statusText, url: head.url, headers: head.headers, body: joinPieces(pieces) };
  };
  try {
    return limit ? await Promise.race([run(), limit]) : await run();
  } finally {
    if (timer !== undefined) clearTimeout(timer);
  }
}

/** The answer body as text (UTF-8). */
export function responseText(response: HttpResponse): string {
  return new TextDecoder().decode(response.body);
}

// The only way the pages reach the host. The transport is picked at start: the host's
// injected bridge inside the desktop web view, or HTTP against a headless host (browser
// tests, Node tests and benchmarks after `connectBridge`). Without either, the pages run
// in web mode and the data layer answers from memory.

export type InvokeArgs = Record<string, unknown>;

/** Raw request form of the two file-writing commands: the body is the bytes, and the
 * `path` and `options` travel as headers. */
export interface RawRequest {
  body: Uint8Array | string;
  headers: Record<string, string>;
}

export interface BridgeEndpoint {
  /** Base URL of the bridge, without trailing slash: "ipc://localhost" in the desktop
   * window, "http://127.0.0.1:<port>/ipc" for a headless host. */
  ipcBase: string;
  /** Base URL of the host's event stream, or null where events are pushed by the host. */
  eventsUrl: string | null;
  /** Base URL that serves uploaded images: the absolute path, percent-encoded, follows it. */
  assetBase: string;
  /** True where the image addresses must carry the token derived from the key (a headless
   * host: any local program can reach it, and an image cannot send the key as a header). */
  assetsNeedToken: boolean;
  key: string;
}

interface HostInjected {
  ipcBase: string;
  assetBase: string;
  key: string;
  /** Fallback transport through the web view's message channel. */
  post?: (message: string) => Promise<string>;
}

declare global {
  interface Window {
    __VORNA_HOST__?: HostInjected;
    __VORNA_BRIDGE__?: { url: string; key: string };
    __VORNA_DELIVER__?: (message: HostMessage) => void;
  }
}

export class BridgeError extends Error {
  /** True when the command ran and the host answered it with this error (not a refused or
   * lost request). */
  readonly answered: boolean;

  constructor(message: string, answered = false) {
    super(message);
    this.answered = answered;
    this.name = "BridgeError";
  }
}

let endpoint: BridgeEndpoint | null | undefined;
let fallbackPost: HostInjected["post"];

function detect(): BridgeEndpoint | null {
  if (typeof window === "undefined") return null;
  const injected = window.__VORNA_HOST__;
  if (injected) {
    fallbackPost = injected.post;
    // The desktop host pushes its messages by calling this function in the page.
    window.__VORNA_DELIVER__ = deliverHostMessage;
    return { ipcBase: injected.ipcBase, assetBase: injected.assetBase, assetsNeedToken: false, key: injected.key, eventsUrl: null };
  }
  // A headless host: the key is given by a test's init script, or once in the address
  // ("#key=..."), after which it lives in the session's storage.
  let preset = window.__VORNA_BRIDGE__;
  if (!preset) {
    try {
      const hash = new URLSearchParams(window.location.hash.replace(/^#/, ""));
      const fromHash = hash.get("key");
      if (fromHash) {
        window.sessionStorage.setItem("vorna-invoke-key", fromHash);
        hash.delete("key");
        const rest = hash.toString();
        history.replaceState(history.state, "", window.location.pathname + window.location.search + (rest ? `#${rest}` : ""));
      }
      const stored = window.sessionStorage.getItem("vorna-invoke-key");
      if (stored) preset = { url: window.location.origin, key: stored };
    } catch {
      // storage unavailable: web mode
    }
  }
  if (!preset) return null;
  return fromUrl(preset.url, preset.key);
}

function fromUrl(url: string, key: string): BridgeEndpoint {
  const base = url.replace(/\/+$/, "");
  return { ipcBase: `${base}/ipc`, eventsUrl: `${base}/events`, assetBase: `${base}/asset/`, assetsNeedToken: true, key };
}

function current(): BridgeEndpoint | null {
  if (endpoint === undefined) endpoint = detect();
  return endpoint;
}

/** Points the client at a headless host (Node tests, benchmarks). */
export function connectBridge(options: { url: string; key: string }): void {
  endpoint = fromUrl(options.url, options.key);
  fallbackPost = undefined;
  resetEvents();
}

/** Forgets the transport (tests switch between hosts and web mode). */
export function disconnectBridge(): void {
  endpoint = null;
  resetEvents();
}

export function hasBridge(): boolean {
  return current() !== null;
}

export function bridgeEndpoint(): BridgeEndpoint | null {
  return current();
}

const ASSET_TOKEN_LABEL = "vorna asset route";
const assetTokens = new Map<string, Promise<string>>();

/** The token an image address of a headless host carries: HMAC-SHA-256 of a fixed label under
 * the invoke key, in lower-case hex, the same as the host derives. It proves the key without
 * showing it. */
export function assetToken(key: string): Promise<string> {
  let token = assetTokens.get(key);
  if (!token) {
    token = (async () => {
      const encoder = new TextEncoder();
      const hmacKey = await crypto.subtle.importKey("raw", encoder.encode(key), { name: "HMAC", hash: "SHA-256" }, false, ["sign"]);
      const mac = new Uint8Array(await crypto.subtle.sign("HMAC", hmacKey, encoder.encode(ASSET_TOKEN_LABEL)));
      return Array.from(mac, (b) => b.toString(16).padStart(2, "0")).join("");
    })();
    assetTokens.set(key, token);
  }
  return token;
}

/** The address under which the host serves a file of the asset scope. */
export async function convertFileSrc(absolutePath: string): Promise<string> {
  const ep = current();
  const base = ep ? ep.assetBase : "asset://localhost/";
  const address = base + encodeURIComponent(absolutePath);
  return ep?.assetsNeedToken ? `${address}?token=${await assetToken(ep.key)}` : address;
}

function isRaw(args: unknown): args is RawRequest {
  return typeof args === "object" && args !== null && "body" in args && "headers" in args && !Array.isArray(args);
}

async function decode(res: Response): Promise<unknown> {
  const status = res.headers.get("X-Ipc-Status");
  const type = res.headers.get("Content-Type") ?? "";
  if (status !== "ok") {
    const text = await res.text();
    let message = text;
    try {
      const parsed: unknown = JSON.parse(text);
      message = typeof parsed === "string" ? parsed : JSON.stringify(parsed);
    } catch {
      // plain text error
    }
    throw new BridgeError(message || `bridge request failed with status ${res.status}`, status === "error");
  }
  if (type.startsWith("application/octet-stream")) return new Uint8Array(await res.arrayBuffer());
  const text = await res.text();
  return text.length === 0 ? null : JSON.parse(text);
}

// How many commands this page has sent, by name: the measure of a round trip's cost that
// tests and benchmarks read.
const sentCommands = new Map<string, number>();

/** The commands sent since the page loaded (or since the last reset), by name. */
export function bridgeCalls(): ReadonlyMap<string, number> {
  return new Map(sentCommands);
}

/** The number of commands sent since the page loaded (or since the last reset). */
export function bridgeCallCount(): number {
  let total = 0;
  for (const n of sentCommands.values()) total += n;
  return total;
}

export function resetBridgeCalls(): void {
  sentCommands.clear();
}

/** Told of every command the host refused, with its arguments and the error. */
export type FailureWatcher = (command: string, args: InvokeArgs | RawRequest, err: unknown) => void;
const failureWatchers = new Set<FailureWatcher>();

/** Lets `watcher` see every failed command; answers the function that stops it. */
export function watchFailures(watcher: FailureWatcher): () => void {
  failureWatchers.add(watcher);
  return () => failureWatchers.delete(watcher);
}

let inFlight = 0;
let lastSettled = 0;

/** How many commands are on their way now, and when the last one ended (a clock value). */
export function bridgeActivity(): { inFlight: number; lastSettled: number } {
  return { inFlight, lastSettled };
}

/** Sends one command and answers its result, or rejects with the host's error text. */
export async function invoke<T = unknown>(command: string, args: InvokeArgs | RawRequest = {}): Promise<T> {
  inFlight++;
  try {
    return await send<T>(command, args);
  } catch (err) {
    for (const watcher of failureWatchers) watcher(command, args, err);
    throw err;
  } finally {
    inFlight--;
    lastSettled = Date.now();
  }
}

async function send<T>(command: string, args: InvokeArgs | RawRequest): Promise<T> {
  sentCommands.set(command, (sentCommands.get(command) ?? 0) + 1);
  const ep = current();
  if (!ep) throw new BridgeError(`no host bridge for ${command}`);
  const headers: Record<string, string> = { "X-Invoke-Key": ep.key };
  let body: BodyInit;
  if (isRaw(args)) {
    Object.assign(headers, args.headers, { "Content-Type": "application/octet-stream" });
    body = (typeof args.body === "string" ? new TextEncoder().encode(args.body) : args.body) as Uint8Array<ArrayBuffer>;
  } else {
    headers["Content-Type"] = "application/json";
    body = JSON.stringify(args, (_k, v: unknown) => (v instanceof Channel ? v.toJSON() : v));
  }
  const url = `${ep.ipcBase}/${encodeURIComponent(command)}`;
  let res: Response;
  try {
    res = await fetch(url, { method: "POST", headers, body });
  } catch (err) {
    if (!fallbackPost || isRaw(args)) throw err;
    const reply = JSON.parse(await fallbackPost(JSON.stringify({ cmd: command, key: ep.key, args }))) as {
      ok: boolean;
      value: unknown;
      bytes?: number[];
    };
    if (!reply.ok) throw new BridgeError(typeof reply.value === "string" ? reply.value : JSON.stringify(reply.value), true);
    return (reply.bytes ? new Uint8Array(reply.bytes) : reply.value) as T;
  }
  return (await decode(res)) as T;
}

// ---- Host-to-page messages: channels (updater progress) and host events -------------

type Listener = (payload: unknown) => void;
const channels = new Map<number, Listener>();
let streamAbort: AbortController | null = null;

interface HostMessage {
  channel: number;
  payload: unknown;
}

/** Delivers one host message; the desktop host calls this through the injected bridge. */
export function deliverHostMessage(message: HostMessage): void {
  channels.get(message.channel)?.(message.payload);
}

function resetEvents(): void {
  streamAbort?.abort();
  streamAbort = null;
}

async function openStream(ep: BridgeEndpoint): Promise<void> {
  if (!ep.eventsUrl || streamAbort) return;
  const abort = new AbortController();
  streamAbort = abort;
  const ready = new Promise<void>((resolve, reject) => {
    void (async () => {
      try {
        const res = await fetch(ep.eventsUrl!, { headers: { "X-Invoke-Key": ep.key }, signal: abort.signal });
        if (!res.ok || !res.body) throw new BridgeError(`event stream refused: ${res.status}`);
        resolve();
        const reader = res.body.getReader();
        const decoder = new TextDecoder();
        let buffered = "";
        for (;;) {
          const { value, done } = await reader.read();
          if (done) break;
          buffered += decoder.decode(value, { stream: true });
          let nl: number;
          while ((nl = buffered.indexOf("\n")) >= 0) {
            const line = buffered.slice(0, nl).trim();
            buffered = buffered.slice(nl + 1);
            if (line) deliverHostMessage(JSON.parse(line) as HostMessage);
          }
        }
      } catch (err) {
        reject(err);
      } finally {
        if (streamAbort === abort) streamAbort = null;
      }
    })();
  });
  await ready;
}

/** A callback the host can send messages to, passed as a command argument. */
export class Channel<T = unknown> {
  readonly id: number;
  onmessage: (message: T) => void = () => {};

  constructor(onmessage?: (message: T) => void) {
    this.id = 1 + Math.floor(Math.random() * 0x7ffffffe);
    if (onmessage) this.onmessage = onmessage;
    channels.set(this.id, (payload) => this.onmessage(payload as T));
  }

  /** Opens the event stream of a headless host before the command that uses the channel. */
  async ready(): Promise<void> {
    const ep = current();
    if (ep) await openStream(ep);
  }

  close(): void {
    channels.delete(this.id);
  }

  toJSON(): string {
    return `__CHANNEL__:${this.id}`;
  }
}

/** Listens to a host event; answers the function that stops listening. */
export async function listen<T>(event: string, handler: (payload: T) => void): Promise<() => Promise<void>> {
  const channel = new Channel<{ event: string; payload: T }>((m) => handler(m.payload));
  await channel.ready();
  const eventId = await invoke<number>("plugin:event|listen", { event, target: { kind: "Any" }, handler: channel });
  return async () => {
    channel.close();
    await invoke("plugin:event|unlisten", { event, eventId });
  };
}

export async function emit(event: string, payload?: unknown): Promise<void> {
  await invoke("plugin:event|emit", { event, payload });
}

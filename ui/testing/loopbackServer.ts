// HTTPS servers on the test flavour's loopback origins (host/tools/test-host.cmake), standing in
// for the outside services the host's HTTP client may reach: the maker's server, the SMS gateway
// and the messenger. Each route answers as a test sets it; every request is kept for the checks.
import { existsSync, readFileSync } from "node:fs";
import type { IncomingHttpHeaders, IncomingMessage, ServerResponse } from "node:http";
import { createServer, type Server } from "node:https";
import { dirname, join } from "node:path";
import { REPO_ROOT } from "./host";

/** The test flavour of the host: origins compiled into it, and its certificates. */
export interface TestFlavour {
  makerOrigin: string;
  smsOrigin: string;
  messengerOrigin: string;
  caFile: string;
  serverCert: string;
  serverKey: string;
  untrustedCert: string;
  untrustedKey: string;
  updaterSecret: string;
}

export const TESTHOST_BINARY = process.env.VORNA_TESTHOST_BINARY ?? join(REPO_ROOT, "build", "host", "vorna-invoice-testhost");

/** The test flavour beside the test host's binary; fails clearly when it is not built. */
export function readTestFlavour(binary: string = TESTHOST_BINARY): TestFlavour {
  const flavourFile = join(dirname(binary), "test-flavour", "test-flavour.json");
  if (!existsSync(binary) || !existsSync(flavourFile))
    throw new Error(`${binary} is not built: run cmake --build build (with VORNA_BUILD_TESTS on)`);
  return JSON.parse(readFileSync(flavourFile, "utf8")) as TestFlavour;
}

/** How long a server waits for its port to be given back by another test file: longer than any
 * file that serves it takes on a loaded machine. */
export const PORT_WAIT_MS = 600_000;

export type LoopbackHandler = (req: IncomingMessage, res: ServerResponse, body: Buffer) => unknown;

export interface SeenRequest {
  method: string;
  path: string;
  headers: IncomingHttpHeaders;
  body: Buffer;
}

export class LoopbackServer {
  readonly routes = new Map<string, LoopbackHandler>();
  readonly seen: SeenRequest[] = [];
  private constructor(private readonly server: Server) {}

  /** Listens on the origin's port. The port is compiled into the test host, so a test file that
   * serves it beside another one waits until that one has closed its server: the port being free
   * is the condition, and the limit is for a port that is never given back. */
  static async start(origin: string, cert: string, key: string): Promise<LoopbackServer> {
    const port = Number(new URL(origin).port);
    const server = createServer({ cert: readFileSync(cert), key: readFileSync(key) });
    const loopback = new LoopbackServer(server);
    server.on("request", (req: IncomingMessage, res: ServerResponse) => void loopback.handle(req, res));
    const deadline = Date.now() + PORT_WAIT_MS;
    for (;;) {
      const err = await new Promise<NodeJS.ErrnoException | null>((resolve) => {
        server.once("error", resolve);
        server.listen(port, "127.0.0.1", () => {
          server.off("error", resolve);
          resolve(null);
        });
      });
      if (!err) return loopback;
      if (err.code !== "EADDRINUSE") throw err;
      if (Date.now() > deadline)
        throw new Error(
          `port ${port} on 127.0.0.1 is taken: the test host's origins are compiled in with this ` +
            `build tree's ports (host/tools/test-host.cmake), so stop whatever listens there`,
        );
      await new Promise((r) => setTimeout(r, 200));
    }
  }

  reset(): void {
    this.routes.clear();
    this.seen.length = 0;
  }

  paths(): string[] {
    return this.seen.map((s) => s.path);
  }

  async close(): Promise<void> {
    this.server.closeAllConnections();
    await new Promise<void>((resolve) => this.server.close(() => resolve()));
  }

  private async handle(req: IncomingMessage, res: ServerResponse): Promise<void> {
    const chunks: Buffer[] = [];
    for await (const chunk of req) chunks.push(chunk as Buffer);
    const body = Buffer.concat(chunks);
    const path = (req.url ?? "/").split("?")[0]!;
    this.seen.push({ method: req.method ?? "", path, headers: req.headers, body });
    const route = this.routes.get(path);
    if (!route) {
      res.writeHead(404).end("no such route");
      return;
    }
    await route(req, res, body);
  }
}

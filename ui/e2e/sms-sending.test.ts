// Sending a text message through the test flavour of the host to a loopback HTTPS server at the
// gateway's origin: every kind of answer, the checks before any request, and a server that
// never answers. Runs in Node (no page), in this sequential suite because the origin's port is
// fixed and the HTTP client's own tests use it too.
import type { ServerResponse } from "node:http";
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { connectBridge, disconnectBridge } from "../data/bridge/client";
import { sendMelipayamakSms, type SmsSendOptions, type SmsSendRequest } from "../data/sms";
import { startHost, type RunningHost } from "../testing/host";
import { LoopbackServer, PORT_WAIT_MS, readTestFlavour, TESTHOST_BINARY, type TestFlavour } from "../testing/loopbackServer";

const PATH = "/api/Send/SimpleSMS";
const REQUEST: SmsSendRequest = { username: "shop", password: "رمز ۱", from: "3000", to: "989121234567", text: "سلام\nبا احترام فروشگاه" };

let flavour: TestFlavour;
let gateway: LoopbackServer;
let host: RunningHost;

beforeAll(async () => {
  flavour = readTestFlavour(TESTHOST_BINARY);
  gateway = await LoopbackServer.start(flavour.smsOrigin, flavour.serverCert, flavour.serverKey);
  host = await startHost({ binary: TESTHOST_BINARY, env: { NO_PROXY: "*", no_proxy: "*" } });
  connectBridge({ url: host.url, key: host.key });
}, PORT_WAIT_MS + 300_000);

afterAll(async () => {
  disconnectBridge();
  await host?.stop();
  await gateway?.close();
});

beforeEach(() => gateway.reset());

function answer(status: number, body: string, type = "application/json") {
  gateway.routes.set(PATH, (_req, res: ServerResponse) => {
    res.writeHead(status, { "Content-Type": type });
    res.end(body);
  });
}

async function outcome(request: SmsSendRequest = REQUEST, options: SmsSendOptions = {}): Promise<string> {
  try {
    const result = await sendMelipayamakSms(request, options);
    return `ok: ${result.message}`;
  } catch (err) {
    return `failed: ${(err as Error).message}`;
  }
}

describe("sendMelipayamakSms against the gateway's answers", () => {
  const long = "x".repeat(200);
  it.each<[string, number, string, string]>([
    ["RetStatus 1 as a number", 200, JSON.stringify({ RetStatus: 1, StrRetStatus: "Ok" }), "ok: Ok"],
    ["RetStatus 1 as text with HTTP 500", 500, JSON.stringify({ RetStatus: "1", StrRetStatus: "Sent" }), "ok: Sent"],
    ["RetStatus 1 without a status text", 200, JSON.stringify({ RetStatus: 1, StrRetStatus: "" }), "ok: پیامک با موفقیت ارسال شد"],
    [
      "RetStatus 0 with values",
      200,
      JSON.stringify({ RetStatus: 0, StrRetStatus: "", values: "اعتبار کافی نیست" }),
      "failed: ارسال ناموفق: اعتبار کافی نیست",
    ],
    ["RetStatus 0 with Message", 200, JSON.stringify({ RetStatus: 0, Message: "InvalidUser" }), "failed: ارسال ناموفق: InvalidUser"],
    [
      "RetStatus 0 with all three empty",
      200,
      JSON.stringify({ RetStatus: 0, StrRetStatus: "", values: "", Message: "", pad: long }),
      `failed: ارسال ناموفق: کد ${JSON.stringify({ RetStatus: 0, StrRetStatus: "", values: "", Message: "", pad: long }).slice(0, 80)}`,
    ],
    ["a JSON array", 200, "[1,2]", "failed: ارسال ناموفق: کد [1,2]"],
    ["digits with 200", 200, "  4519834  \n", "ok: پیامک با موفقیت ارسال شد"],
    ["digits with 500", 500, "4519834", "failed: خطای سرور پیامک (500): 4519834"],
    ["a long error page with 503", 503, ` ${"e".repeat(300)} `, `failed: خطای سرور پیامک (503): ${"e".repeat(120)}`],
    ["plain text with 200", 200, "not json, not digits", "failed: پاسخ غیرمنتظره پنل پیامک: not json, not digits"],
    ["a bare JSON number with 200", 200, "12", "ok: پیامک با موفقیت ارسال شد"],
    ["an empty 200", 200, "", "failed: پاسخی از سرور پیامک دریافت نشد"],
  ])("%s", async (_what, status, body, expected) => {
    answer(status, body);
    expect(await outcome()).toBe(expected);
    expect(gateway.seen).toHaveLength(1);
    const seen = gateway.seen[0]!;
    expect([seen.method, seen.path, seen.headers["content-type"]]).toEqual(["POST", PATH, "application/json"]);
    // The five fields in their order, and never the account's key.
    expect(seen.body.toString()).toBe(JSON.stringify(REQUEST));
  });

  it("fails with the connection text when the request cannot be made or no answer comes in time", async () => {
    // An address outside the host's scope is refused before anything goes out.
    expect(await outcome(REQUEST, { origin: "https://127.0.0.1:31699" })).toBe(
      "failed: خطا در اتصال به سرور پیامک: url not allowed on the configured scope: https://127.0.0.1:31699/api/Send/SimpleSMS",
    );
    // No route: the server answers 404 as plain text, which is a server error.
    expect(await outcome()).toBe("failed: خطای سرور پیامک (404): no such route");

    let closed!: Promise<void>;
    gateway.routes.set(PATH, (_req, res: ServerResponse) => {
      closed = new Promise((resolve) => res.on("close", () => resolve()));
    });
    expect(await outcome(REQUEST, { timeoutMs: 1500 })).toBe("failed: خطا در اتصال به سرور پیامک: سرور پیامک در زمان مقرر پاسخ نداد");
    // The host dropped the request instead of leaving it open.
    await closed;

    // A head that comes but a body that never ends is cut off the same way.
    gateway.routes.set(PATH, (_req, res: ServerResponse) => {
      closed = new Promise((resolve) => res.on("close", () => resolve()));
      res.writeHead(200, { "Content-Type": "application/json" });
      res.write('{"RetStatus":');
    });
    expect(await outcome(REQUEST, { timeoutMs: 1500 })).toBe("failed: خطا در اتصال به سرور پیامک: سرور پیامک در زمان مقرر پاسخ نداد");
    await closed;

    // A later message goes through as usual.
    answer(200, JSON.stringify({ RetStatus: 1, StrRetStatus: "Ok" }));
    expect(await outcome()).toBe("ok: Ok");
  });

  it("checks the request in order before anything is sent", async () => {
    answer(200, JSON.stringify({ RetStatus: 1 }));
    const cases: [Partial<SmsSendRequest>, string][] = [
      [{ username: "" }, "نام کاربری و رمز عبور پنل پیامک تنظیم نشده است"],
      [{ password: "" }, "نام کاربری و رمز عبور پنل پیامک تنظیم نشده است"],
      [{ username: "", from: "", to: "", text: "" }, "نام کاربری و رمز عبور پنل پیامک تنظیم نشده است"],
      [{ from: "" }, "شماره خط فرستنده تنظیم نشده است"],
      [{ from: "", to: "" }, "شماره خط فرستنده تنظیم نشده است"],
      [{ to: "" }, "شماره موبایل گیرنده معتبر نیست"],
      [{ text: "" }, "متن پیامک خالی است"],
      [{ text: " \n\t " }, "متن پیامک خالی است"],
    ];
    for (const [change, text] of cases) expect(await outcome({ ...REQUEST, ...change }), JSON.stringify(change)).toBe(`failed: ${text}`);
    expect(gateway.seen).toEqual([]);
  });
});

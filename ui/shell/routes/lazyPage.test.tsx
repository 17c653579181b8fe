// A route's page: drawn at once when its script came in ahead, through its boundary's fallback
// otherwise; and which addresses are the start page's.
import "../../data/testing/jsdomWindow";
import { act, cleanup, render, screen } from "@testing-library/react";
import { Suspense } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { lazyPage, RoutePage } from "./lazyPage";
import { isStartAddress, preloadPages } from "./startPreload";

afterEach(cleanup);

function counted(text: string) {
  let loads = 0;
  const page = lazyPage(async () => {
    loads += 1;
    return { default: () => <p>{text}</p> };
  });
  return { page, loads: () => loads };
}

describe("a route's page", () => {
  it("is drawn without its fallback once its script was asked for ahead, and loads once", async () => {
    const { page, loads } = counted("خانه");
    preloadPages([page, null, undefined]);
    await page.load();
    render(
      <Suspense fallback={<p>منتظر</p>}>
        <RoutePage page={page} />
      </Suspense>,
    );
    expect(screen.getByText("خانه")).toBeTruthy();
    expect(screen.queryByText("منتظر")).toBeNull();
    expect(loads()).toBe(1);
  });

  it("shows the fallback until a script not asked for comes in", async () => {
    const { page, loads } = counted("فاکتورها");
    render(
      <Suspense fallback={<p>منتظر</p>}>
        <RoutePage page={page} />
      </Suspense>,
    );
    expect(screen.getByText("منتظر")).toBeTruthy();
    await act(async () => {
      await page.load();
    });
    expect(await screen.findByText("فاکتورها")).toBeTruthy();
    expect(loads()).toBe(1);
  });

  it("draws another page in the same place when the route changes", async () => {
    const first = counted("اول").page;
    const second = counted("دوم").page;
    await Promise.all([first.load(), second.load()]);
    const view = render(<RoutePage page={first} />);
    expect(screen.getByText("اول")).toBeTruthy();
    view.rerender(<RoutePage page={second} />);
    expect(screen.getByText("دوم")).toBeTruthy();
    expect(screen.queryByText("اول")).toBeNull();
  });

  it("asks again after a failed load", async () => {
    let tries = 0;
    const page = lazyPage(async () => {
      tries += 1;
      if (tries === 1) throw new Error("offline");
      return { default: () => <p>دوباره</p> };
    });
    await expect(page.load()).rejects.toThrow("offline");
    await page.load();
    expect(page.loaded()).not.toBeNull();
    expect(tries).toBe(2);
  });
});

describe("the start address", () => {
  it("is the root and the window's index.html, and no other page", () => {
    expect(isStartAddress("/")).toBe(true);
    expect(isStartAddress("/index.html")).toBe(true);
    expect(isStartAddress("/dashboard")).toBe(false);
    expect(isStartAddress("/onboarding.html")).toBe(false);
  });
});

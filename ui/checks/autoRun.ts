// Drives a check page from its address, for the desktop window, where a test cannot reach the
// page's elements: "&click=<test id>[,<test id>...]" clicks those elements in turn once the page
// is ready (each once it is there and enabled; a pointer press first, as menus open on it),
// "&report=<test id>" writes that element's text to the console whenever it changes
// to a non-empty one. The console reaches the program's output (VORNA_WEBVIEW_CONSOLE=1) as
// lines "check: <what> <value>".

export interface AutoRunPlan {
  clicks: string[];
  report: string | null;
}

const TEST_ID = /^[\w-]+$/;

export function autoRunPlanOf(search: string): AutoRunPlan {
  const query = new URLSearchParams(search);
  const clicks = (query.get("click") ?? "").split(",").filter((id) => TEST_ID.test(id));
  const report = query.get("report");
  return { clicks, report: report && TEST_ID.test(report) ? report : null };
}

function press(element: HTMLElement): void {
  const pointer = { bubbles: true, cancelable: true, button: 0, pointerType: "mouse", isPrimary: true };
  element.dispatchEvent(new PointerEvent("pointerdown", pointer));
  element.dispatchEvent(new PointerEvent("pointerup", pointer));
  element.click();
}

function byTestId(id: string): HTMLElement | null {
  return document.querySelector<HTMLElement>(`[data-testid="${id}"]`);
}

/** Watches the page until it is torn down; answers the function that stops watching. */
export function startAutoRun(plan: AutoRunPlan): () => void {
  let ready = false;
  let next = 0;
  let reported = "";
  const step = () => {
    const status = byTestId("check-status")?.textContent ?? "";
    if (!ready && status === "ready") {
      ready = true;
      console.log("check: status ready");
    }
    const id = plan.clicks[next];
    if (ready && id) {
      const element = byTestId(id);
      const disabled = element && ((element as HTMLButtonElement).disabled || element.hasAttribute("data-disabled"));
      if (element && !disabled) {
        next += 1;
        console.log(`check: click ${id}`);
        press(element);
      }
    }
    if (plan.report) {
      const text = byTestId(plan.report)?.textContent?.trim() ?? "";
      if (text && text !== reported) {
        reported = text;
        console.log(`check: report ${plan.report} ${text}`);
      }
    }
  };
  const observer = new MutationObserver(step);
  observer.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
  step();
  return () => observer.disconnect();
}

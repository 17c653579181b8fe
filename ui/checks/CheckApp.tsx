// Picks the check page named by "?page=" and nests it in the providers the program's pages
// get (data, right-to-left direction, theme, toasts, tooltips). The application lock is left
// out: a check page is opened by a test, never by a user.
import { Direction } from "radix-ui";
import { lazy, Suspense, useEffect, useMemo } from "react";
import { MemoryRouter } from "react-router";
import { AppDataProvider } from "../data/context";
import { AppErrorBoundary } from "../shell/providers/AppErrorBoundary";
import { ToastHost } from "../shell/providers/ToastHost";
import { ThemeProvider } from "../shell/theme/ThemeProvider";
import { TooltipProvider } from "../shell/ui/Tooltip";
import { autoRunPlanOf, startAutoRun } from "./autoRun";
import { checkPageName } from "./pageName";
import { CHECK_PAGES } from "./registry";

function UnknownPage({ name }: { name: string }) {
  return (
    <main className="p-6">
      <p data-testid="check-unknown">صفحهٔ وارسی «{name}» وجود ندارد.</p>
      <output data-testid="check-status">unknown</output>
    </main>
  );
}

export function CheckApp() {
  const name = checkPageName(window.location.search);
  const Page = useMemo(() => {
    const load = Object.hasOwn(CHECK_PAGES, name) ? CHECK_PAGES[name] : undefined;
    return load ? lazy(load) : null;
  }, [name]);
  useEffect(() => startAutoRun(autoRunPlanOf(window.location.search)), []);
  return (
    <MemoryRouter>
      <AppDataProvider>
        <Direction.Provider dir="rtl">
          <ThemeProvider>
            <ToastHost />
            <TooltipProvider delayDuration={300}>
              <AppErrorBoundary>
                {Page ? (
                  <Suspense fallback={<output data-testid="check-status">loading</output>}>
                    <Page />
                  </Suspense>
                ) : (
                  <UnknownPage name={name} />
                )}
              </AppErrorBoundary>
            </TooltipProvider>
          </ThemeProvider>
        </Direction.Provider>
      </AppDataProvider>
    </MemoryRouter>
  );
}

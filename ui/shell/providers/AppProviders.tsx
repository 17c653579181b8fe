// The providers every page nests, in this order: the data context, the application lock,
// right-to-left direction, the theme, and inside the theme the toast host beside the tooltip
// provider that wraps the lock gate and the page.
import { Direction } from "radix-ui";
import type { ReactNode } from "react";
import { AppDataProvider } from "../../data/context";
import { AppLockGate } from "../lock/AppLockGate";
import { AppLockProvider } from "../lock/AppLockProvider";
import { ThemeProvider } from "../theme/ThemeProvider";
import { AppErrorBoundary } from "./AppErrorBoundary";
import { TooltipProvider } from "../ui/Tooltip";
import { ToastHost } from "./ToastHost";

export function AppProviders({ children }: { children: ReactNode }) {
  return (
    <AppDataProvider>
      <AppLockProvider>
        <Direction.Provider dir="rtl">
          <ThemeProvider>
            <ToastHost />
            <TooltipProvider delayDuration={300}>
              <AppLockGate>
                <AppErrorBoundary>{children}</AppErrorBoundary>
              </AppLockGate>
            </TooltipProvider>
          </ThemeProvider>
        </Direction.Provider>
      </AppLockProvider>
    </AppDataProvider>
  );
}

// A page that fails while drawing shows what went wrong and a way back, instead of an empty
// window.
import { Component, type ErrorInfo, type ReactNode } from "react";

interface State {
  error: Error | null;
}

export class AppErrorBoundary extends Component<{ children: ReactNode }, State> {
  override state: State = { error: null };

  static getDerivedStateFromError(error: unknown): State {
    return { error: error instanceof Error ? error : new Error(String(error)) };
  }

  override componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error("Page failed to render:", error, info.componentStack);
  }

  override render() {
    const { error } = this.state;
    if (!error) return this.props.children;
    return (
      <div dir="rtl" role="alert" className="grid min-h-svh place-items-center bg-background p-6 text-foreground">
        <div className="flex max-w-lg flex-col items-center gap-4 rounded-2xl border bg-card p-8 text-center shadow-xl">
          <h1 className="text-xl font-bold">خطای غیرمنتظره در نمایش صفحه</h1>
          <p className="text-sm text-muted-foreground">اطلاعات شما ذخیره شده است. صفحه را دوباره باز کنید.</p>
          <p dir="ltr" className="max-w-full rounded bg-muted px-2 py-1 text-start font-mono text-xs break-all text-muted-foreground">
            {error.message}
          </p>
          <button
            type="button"
            onClick={() => window.location.assign("/")}
            className="h-9 rounded-md bg-primary px-4 text-sm font-medium text-primary-foreground hover:bg-primary/90"
          >
            بارگذاری دوباره
          </button>
        </div>
      </div>
    );
  }
}

// The one button of the program. A busy button (the `busy` flag, or an onClick whose promise
// is still running) shows a spinner and takes no second click or key.
import { Slot } from "radix-ui";
import { forwardRef, useRef, useState, type ButtonHTMLAttributes, type MouseEvent } from "react";
import { cn } from "./cn";
import { Spinner } from "./Spinner";

export type ButtonVariant = "default" | "secondary" | "outline" | "ghost" | "success" | "warning" | "partial" | "destructive" | "link";
export type ButtonSize = "sm" | "default" | "lg" | "icon" | "icon-sm";

const VARIANTS: Record<ButtonVariant, string> = {
  default: "bg-primary text-primary-foreground shadow-sm hover:bg-primary/90",
  secondary: "bg-secondary text-secondary-foreground hover:bg-secondary/80",
  outline: "border border-input bg-card/60 text-foreground shadow-xs hover:bg-accent hover:text-accent-foreground",
  ghost: "text-foreground hover:bg-accent hover:text-accent-foreground",
  success: "bg-success text-success-foreground shadow-sm hover:bg-success/90",
  warning: "bg-warning text-warning-foreground shadow-sm hover:bg-warning/90",
  partial: "bg-partial text-partial-foreground shadow-sm hover:bg-partial/90",
  destructive: "bg-destructive text-destructive-foreground shadow-sm hover:bg-destructive/90",
  link: "text-primary underline-offset-4 hover:underline",
};

const SIZES: Record<ButtonSize, string> = {
  sm: "h-8 gap-1.5 px-3 text-xs",
  default: "h-9 gap-2 px-4 text-sm",
  lg: "h-11 gap-2 px-6 text-base",
  icon: "size-9",
  "icon-sm": "size-8",
};

export function buttonClasses(variant: ButtonVariant = "default", size: ButtonSize = "default", className?: string): string {
  return cn(
    "inline-flex shrink-0 items-center justify-center whitespace-nowrap rounded-md font-medium transition-colors",
    "disabled:pointer-events-none disabled:opacity-50 aria-busy:cursor-progress [&_svg]:shrink-0 [&_svg:not([class*='size-'])]:size-4",
    VARIANTS[variant],
    SIZES[size],
    className,
  );
}

export interface ButtonProps extends Omit<ButtonHTMLAttributes<HTMLButtonElement>, "onClick"> {
  variant?: ButtonVariant;
  size?: ButtonSize;
  /** Shown busy and refusing clicks while true (a save in progress). */
  busy?: boolean;
  /** Render the child element (a link) with the button's look. */
  asChild?: boolean;
  /** When it answers a promise, the button stays busy until it settles. */
  onClick?: (event: MouseEvent<HTMLButtonElement>) => unknown;
}

function isPromise(value: unknown): value is Promise<unknown> {
  return typeof value === "object" && value !== null && typeof (value as { then?: unknown }).then === "function";
}

export const Button = forwardRef<HTMLButtonElement, ButtonProps>(function Button(
  { variant = "default", size = "default", busy = false, asChild = false, className, onClick, disabled, children, type, ...rest },
  ref,
) {
  const [running, setRunning] = useState(false);
  // A second click can arrive before React re-renders the disabled button: a ref guard.
  const runningRef = useRef(false);
  const isBusy = busy || running;

  const handleClick = (event: MouseEvent<HTMLButtonElement>) => {
    if (isBusy || runningRef.current) {
      event.preventDefault();
      return;
    }
    const result = onClick?.(event);
    if (isPromise(result)) {
      runningRef.current = true;
      setRunning(true);
      void result
        .then(
          () => undefined,
          () => undefined,
        )
        .finally(() => {
          runningRef.current = false;
          setRunning(false);
        });
    }
  };

  if (asChild) {
    return (
      <Slot.Root ref={ref} className={buttonClasses(variant, size, className)} {...rest}>
        {children}
      </Slot.Root>
    );
  }
  return (
    <button
      ref={ref}
      type={type ?? "button"}
      className={buttonClasses(variant, size, className)}
      disabled={disabled || isBusy}
      aria-busy={isBusy || undefined}
      onClick={handleClick}
      {...rest}
    >
      {isBusy && <Spinner />}
      {children}
    </button>
  );
});

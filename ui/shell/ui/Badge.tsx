// Badges for states. The six document and cheque states have one colour each, everywhere.
import type { HTMLAttributes } from "react";
import { cn } from "./cn";

export type BadgeVariant = "default" | "secondary" | "outline" | "success" | "warning" | "partial" | "destructive";

const VARIANTS: Record<BadgeVariant, string> = {
  default: "border-transparent bg-primary text-primary-foreground",
  secondary: "border-transparent bg-secondary text-secondary-foreground",
  outline: "text-foreground",
  success: "border-success/30 bg-success/15 text-success",
  warning: "border-warning/30 bg-warning/15 text-warning",
  partial: "border-partial/30 bg-partial/15 text-partial",
  destructive: "border-destructive/30 bg-destructive/15 text-destructive",
};

export interface BadgeProps extends HTMLAttributes<HTMLSpanElement> {
  variant?: BadgeVariant;
}

export function Badge({ variant = "default", className, ...rest }: BadgeProps) {
  return (
    <span
      className={cn(
        "inline-flex w-fit shrink-0 items-center gap-1 rounded-md border px-2 py-0.5 text-xs font-medium whitespace-nowrap [&_svg]:size-3",
        VARIANTS[variant],
        className,
      )}
      {...rest}
    />
  );
}

export type PaymentState = "paid" | "partial" | "unpaid" | "pending" | "collected" | "bounced";

export const STATE_VARIANTS: Readonly<Record<PaymentState, BadgeVariant>> = Object.freeze({
  paid: "success",
  partial: "partial",
  unpaid: "destructive",
  pending: "warning",
  collected: "success",
  bounced: "destructive",
});

export const STATE_LABELS: Readonly<Record<PaymentState, string>> = Object.freeze({
  paid: "پرداخت شده",
  partial: "پرداخت جزئی",
  unpaid: "پرداخت نشده",
  pending: "در انتظار",
  collected: "وصول شده",
  bounced: "برگشتی",
});

export interface StateBadgeProps extends Omit<BadgeProps, "variant"> {
  state: PaymentState;
}

/** A state badge; the label defaults to the state's usual word, a screen may give its own. */
export function StateBadge({ state, children, ...rest }: StateBadgeProps) {
  return (
    <Badge variant={STATE_VARIANTS[state]} data-state={state} {...rest}>
      {children ?? STATE_LABELS[state]}
    </Badge>
  );
}

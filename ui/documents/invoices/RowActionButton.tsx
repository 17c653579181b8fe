// The button that opens a row dialog: an icon with a tooltip in a table row ("sm"), else a
// labelled button (the detail page's header).
import type { LucideIcon } from "lucide-react";
import { forwardRef } from "react";
import { Button, type ButtonProps, type ButtonVariant } from "../../shell/ui/Button";
import { Tooltip } from "../../shell/ui/Tooltip";

export type DialogButtonSize = "sm" | "default" | "lg";

export interface RowActionButtonProps extends Omit<ButtonProps, "size" | "variant"> {
  icon: LucideIcon;
  label: string;
  /** The tooltip when it says more than the label (why the button is disabled). */
  hint?: string;
  size?: DialogButtonSize | string;
  variant?: ButtonVariant;
}

const Inner = forwardRef<HTMLButtonElement, RowActionButtonProps>(function Inner(
  { icon: Icon, label, hint, size = "sm", variant, ...rest },
  ref,
) {
  if (size === "sm") {
    return (
      <Button ref={ref} variant={variant ?? "ghost"} size="icon-sm" aria-label={label} aria-description={hint} {...rest}>
        <Icon aria-hidden="true" />
      </Button>
    );
  }
  return (
    <Button ref={ref} variant={variant ?? "outline"} title={hint} {...rest}>
      <Icon aria-hidden="true" />
      {label}
    </Button>
  );
});

export const RowActionButton = forwardRef<HTMLButtonElement, RowActionButtonProps>(function RowActionButton(props, ref) {
  const inner = <Inner ref={ref} {...props} />;
  if (props.size !== undefined && props.size !== "sm") return inner;
  // A disabled button takes no pointer: the tooltip hangs on a wrapper so the reason still shows.
  if (props.disabled) {
    return (
      <Tooltip content={props.hint ?? props.label}>
        <span className="inline-flex" tabIndex={-1}>
          {inner}
        </span>
      </Tooltip>
    );
  }
  return <Tooltip content={props.hint ?? props.label}>{inner}</Tooltip>;
});

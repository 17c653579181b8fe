import { ChevronRight } from "lucide-react";
import { DropdownMenu as RadixMenu } from "radix-ui";
import type { ComponentPropsWithoutRef } from "react";
import { cn } from "./cn";

export const DropdownMenu = RadixMenu.Root;
export const DropdownMenuTrigger = RadixMenu.Trigger;
export const DropdownMenuGroup = RadixMenu.Group;
export const DropdownMenuRadioGroup = RadixMenu.RadioGroup;
export const DropdownMenuSub = RadixMenu.Sub;

export const menuSurface =
  "z-50 min-w-[8rem] overflow-hidden rounded-lg border bg-popover p-1 text-popover-foreground shadow-lg outline-none";

export function DropdownMenuContent({ className, sideOffset = 6, ...rest }: ComponentPropsWithoutRef<typeof RadixMenu.Content>) {
  return (
    <RadixMenu.Portal>
      <RadixMenu.Content sideOffset={sideOffset} className={cn(menuSurface, className)} {...rest} />
    </RadixMenu.Portal>
  );
}

export const menuItemClasses =
  "relative flex cursor-default items-center gap-2 rounded-md px-2 py-1.5 text-sm outline-none select-none " +
  "data-[disabled]:pointer-events-none data-[disabled]:opacity-60 data-[highlighted]:bg-accent data-[highlighted]:text-accent-foreground " +
  "[&_svg]:size-4 [&_svg]:shrink-0";

export function DropdownMenuItem({ className, ...rest }: ComponentPropsWithoutRef<typeof RadixMenu.Item>) {
  return <RadixMenu.Item className={cn(menuItemClasses, className)} {...rest} />;
}

export function DropdownMenuLabel({ className, ...rest }: ComponentPropsWithoutRef<typeof RadixMenu.Label>) {
  return <RadixMenu.Label className={cn("px-2 py-1.5 text-xs font-semibold text-muted-foreground", className)} {...rest} />;
}

export function DropdownMenuSeparator({ className, ...rest }: ComponentPropsWithoutRef<typeof RadixMenu.Separator>) {
  return <RadixMenu.Separator className={cn("-mx-1 my-1 h-px bg-border", className)} {...rest} />;
}

/** The item that opens a sub-menu; its arrow points the way the sub-menu opens (left in RTL). */
export function DropdownMenuSubTrigger({ className, children, ...rest }: ComponentPropsWithoutRef<typeof RadixMenu.SubTrigger>) {
  return (
    <RadixMenu.SubTrigger className={cn(menuItemClasses, "data-[state=open]:bg-accent", className)} {...rest}>
      {children}
      <ChevronRight aria-hidden="true" className="ms-auto rtl:rotate-180" />
    </RadixMenu.SubTrigger>
  );
}

export function DropdownMenuSubContent({ className, ...rest }: ComponentPropsWithoutRef<typeof RadixMenu.SubContent>) {
  return (
    <RadixMenu.Portal>
      <RadixMenu.SubContent className={cn(menuSurface, className)} {...rest} />
    </RadixMenu.Portal>
  );
}

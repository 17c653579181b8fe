// The command list (cmdk) that the global search shows inside one of our dialogs.
import { Command as Cmdk } from "cmdk";
import { Search } from "lucide-react";
import type { ComponentPropsWithoutRef } from "react";
import { cn } from "./cn";

export function Command({ className, ...rest }: ComponentPropsWithoutRef<typeof Cmdk>) {
  return <Cmdk className={cn("flex h-full w-full flex-col overflow-hidden bg-popover text-popover-foreground", className)} {...rest} />;
}

export function CommandInput({ className, ...rest }: ComponentPropsWithoutRef<typeof Cmdk.Input>) {
  return (
    <div className="flex items-center gap-2 border-b px-3">
      <Search className="size-4 shrink-0 opacity-60" aria-hidden="true" />
      <Cmdk.Input
        className={cn(
          "flex h-12 w-full bg-transparent py-3 text-sm outline-none placeholder:text-muted-foreground disabled:opacity-50",
          className,
        )}
        {...rest}
      />
    </div>
  );
}

export function CommandList({ className, ...rest }: ComponentPropsWithoutRef<typeof Cmdk.List>) {
  return <Cmdk.List className={cn("max-h-[min(26rem,60vh)] overflow-x-hidden overflow-y-auto p-1", className)} {...rest} />;
}

export function CommandEmpty({ className, ...rest }: ComponentPropsWithoutRef<typeof Cmdk.Empty>) {
  return <Cmdk.Empty className={cn("px-4 py-8 text-center text-sm text-muted-foreground", className)} {...rest} />;
}

export function CommandGroup({ className, ...rest }: ComponentPropsWithoutRef<typeof Cmdk.Group>) {
  return (
    <Cmdk.Group
      className={cn(
        "overflow-hidden p-1 text-foreground [&_[cmdk-group-heading]]:px-2 [&_[cmdk-group-heading]]:py-1.5 [&_[cmdk-group-heading]]:text-xs [&_[cmdk-group-heading]]:font-semibold [&_[cmdk-group-heading]]:text-muted-foreground",
        className,
      )}
      {...rest}
    />
  );
}

export function CommandItem({ className, ...rest }: ComponentPropsWithoutRef<typeof Cmdk.Item>) {
  return (
    <Cmdk.Item
      className={cn(
        "relative flex cursor-default items-center gap-2 rounded-md px-2 py-2 text-sm outline-none select-none",
        "data-[disabled=true]:pointer-events-none data-[disabled=true]:opacity-60 data-[selected=true]:bg-accent data-[selected=true]:text-accent-foreground [&_svg]:size-4 [&_svg]:shrink-0",
        className,
      )}
      {...rest}
    />
  );
}

export function CommandSeparator({ className, ...rest }: ComponentPropsWithoutRef<typeof Cmdk.Separator>) {
  return <Cmdk.Separator className={cn("-mx-1 h-px bg-border", className)} {...rest} />;
}

import type { LucideIcon } from "lucide-react";
import { Button as AriaButton, type ButtonProps as AriaButtonProps } from "react-aria-components";

export type ButtonVariant = "primary" | "secondary" | "ghost" | "danger";

export interface ButtonProps extends Omit<AriaButtonProps, "className"> {
  variant?: ButtonVariant;
  className?: string;
}

function classes(...names: (string | false | undefined)[]): string {
  return names.filter(Boolean).join(" ");
}

/** A labelled button of the kit; the variant sets its emphasis. */
export function Button({ variant = "secondary", className, ...props }: ButtonProps) {
  return <AriaButton {...props} className={classes("button", variant !== "secondary" && variant, className)} />;
}

export interface IconButtonProps extends Omit<AriaButtonProps, "className" | "children" | "aria-label"> {
  /** The accessible name: an icon alone says nothing to a screen reader. */
  label: string;
  icon: LucideIcon;
  round?: boolean;
  className?: string;
}

export function IconButton({ label, icon: Icon, round = false, className, ...props }: IconButtonProps) {
  return (
    <AriaButton {...props} aria-label={label} className={classes("icon-button", round && "round", className)}>
      <Icon size={16} aria-hidden="true" />
    </AriaButton>
  );
}

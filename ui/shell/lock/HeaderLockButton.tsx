// The header's lock button: locks at once when a password is set, else says where to set one.
import { Lock } from "lucide-react";
import { toast } from "sonner";
import { Button } from "../ui/Button";
import { Tooltip } from "../ui/Tooltip";
import { useAppLock } from "./AppLockContext";
import { HEADER_TEXTS } from "./lockTexts";

export function HeaderLockButton() {
  const { lock, hasPassword } = useAppLock();
  const onClick = () => {
    if (hasPassword && lock()) return;
    toast.warning(HEADER_TEXTS.noPassword, { description: HEADER_TEXTS.noPasswordHint });
  };
  return (
    <Tooltip
      content={
        <span>
          {HEADER_TEXTS.lockButton} (
          <span dir="ltr">
            <kbd>Ctrl</kbd>+<kbd>L</kbd>
          </span>
          )
        </span>
      }
    >
      <Button variant="ghost" size="icon" aria-label={HEADER_TEXTS.lockButton} data-testid="header-lock" onClick={onClick}>
        <Lock aria-hidden="true" />
      </Button>
    </Tooltip>
  );
}

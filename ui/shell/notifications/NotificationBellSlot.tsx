// The header's place for the notification bell.
export function NotificationBellSlot() {
  return null;
}

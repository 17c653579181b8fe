// The frame's background workers: they start when the dashboard frame mounts and stop when
// the user leaves the dashboard. They draw nothing.
import { useAutoBackupWorker } from "../../data/backup/useAutoBackupWorker";
import { useReminderWorkers } from "../notifications/useReminderWorkers";

export function DashboardWorkers() {
  // AUTOMATIC BACKUP TICK: its worker hook is called here, before the reminder syncers.
  useAutoBackupWorker();

  useReminderWorkers();
  return null;
}

// The in-app notification record, as stored under "vorna_notifications".

/** Who owns a record: each writer replaces the records of its own type. */
export type NotificationType = "expense" | "installment" | "rental" | "auto-backup" | "update" | (string & {});

export type NotificationTone = "warning" | "success" | (string & {});

export interface AppNotification {
  /** Composed key, unique per reminder; also the key in the stored map. */
  id: string;
  type: NotificationType;
  icon: string;
  tone: NotificationTone;
  title: string;
  description: string;
  /** Route opened when the notification is chosen. */
  href: string;
  /** Clock time in milliseconds when this id was first stored; kept by every later update. */
  createdAt: number;
  /** Only on the new-version notice. */
  version?: string;
}

/** What a writer gives for a record: everything but the id and the time it was first stored. */
export type NotificationFields = Omit<AppNotification, "id" | "createdAt">;

export type NotificationMap = Record<string, AppNotification>;

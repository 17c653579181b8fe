const MIN_NUMBER_WIDTH = 5;

export interface GeneratedInvoiceNumber {
  sequence: number;
  /** The sequence padded with zeros to at least five digits, behind the prefix. */
  formattedNumber: string;
}

/**
 * The invoice number that follows a sequence: {sequence: last + 1, formattedNumber}. A
 * missing last sequence counts as 0; a sequence that has grown past five digits keeps all of
 * them. Throws RangeError for a last sequence that is not a whole number of 0 or more, so no
 * invoice is ever numbered "NaN".
 */
export function generateInvoiceNumber(
  lastSequence: number | null | undefined = 0,
  prefix: string | null | undefined = "",
): GeneratedInvoiceNumber {
  const last = lastSequence ?? 0;
  if (!Number.isSafeInteger(last) || last < 0) {
    throw new RangeError(`invalid invoice sequence: ${String(lastSequence)}`);
  }
  const sequence = last + 1;
  const padded = String(sequence).padStart(MIN_NUMBER_WIDTH, "0");
  return { sequence, formattedNumber: prefix ? prefix + padded : padded };
}

/** A number for display: its text padded with zeros to at least five characters, behind the
 * prefix when one is given; the number 0 for a missing or zero value. */
export function formatInvoiceNumber(value: number | string | null | undefined, prefix: string | null | undefined = ""): string | 0 {
  if (value === null || value === undefined || value === "" || value === 0 || Number.isNaN(value)) return 0;
  const padded = String(value).padStart(MIN_NUMBER_WIDTH, "0");
  return prefix ? prefix + padded : padded;
}

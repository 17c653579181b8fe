// The faint em dash printed in place of a missing date or number.
export function Dash() {
  return <span style={{ opacity: 0.45 }}>—</span>;
}

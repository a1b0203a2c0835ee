#pragma once

namespace tavlo {

// Settings of the process that every front end makes at start, before
// anything else runs:
// - files and folders it makes are its user's alone (umask 077);
// - the local time zone is read once (TZ pinned to the system zone file), not
//   looked up on disk again by every date conversion of a long list;
// - memory of large lists stays with the process between refreshes instead
//   of going back to the system and faulting in again each time.
void PrepareProcess();

} // namespace tavlo

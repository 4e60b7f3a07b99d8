// A VFS over the default one that kills its own process (SIGKILL) at a chosen file
// operation: right after the nth sync, right after the nth delete, or right before the
// nth delete, or right before the nth delete of a super-journal. Installed as the default VFS of a forked test process only. While counting
// it also tells how many of each operation a stretch of work made.
#pragma once

namespace orlex::db::testing {

enum class CrashPoint { Never, AfterSync, AfterDelete, BeforeDelete, BeforeSuperJournalDelete };

struct CrashCounts {
    long syncs = 0;
    long deletes = 0;
    long superJournalDeletes = 0;
};

// Registers the VFS as the default (once per process); operations are not counted until
// armCrash.
void installCrashVfs();
// Starts counting from zero; the process dies at the nth operation of that kind.
void armCrash(CrashPoint point, long nth);
CrashCounts crashCounts();

}  // namespace orlex::db::testing

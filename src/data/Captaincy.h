#pragma once

// Names each club's captain and two assistants from its skaters' Leadership (prospects not
// counted; injured and farm players do): every club, or every club but the user's.
void AssignCaptainsByLeadership();
void AssignCpuCaptainsByLeadership();

namespace drophop {}
